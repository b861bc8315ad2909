import { useId, useState } from "react";
import { useTranslation } from "react-i18next";

/**
 * Said where an address could not be handed to the desktop: the failure in words, and the address
 * in a field to copy (selected on focus, so Ctrl+C works where the clipboard is refused).
 */
export function AddressFallback({ address }: { address: string | null }) {
  const { t } = useTranslation();
  const fieldId = useId();
  const [copied, setCopied] = useState(false);
  if (!address) {
    return (
      <p className="address-fallback" role="alert">
        {t("address.missing")}
      </p>
    );
  }
  const copy = async () => {
    try {
      await navigator.clipboard.writeText(address);
      setCopied(true);
    } catch {
      (document.getElementById(fieldId) as HTMLInputElement | null)?.select();
    }
  };
  return (
    <div className="address-fallback" role="alert">
      <p>{t("address.notOpened")}</p>
      <label className="field">
        <span className="field-label">{t("address.label")}</span>
        <input
          id={fieldId}
          readOnly
          value={address}
          onFocus={(event) => event.currentTarget.select()}
        />
      </label>
      <button type="button" className="secondary-button" onClick={() => void copy()}>
        {copied ? t("address.copied") : t("address.copy")}
      </button>
    </div>
  );
}
