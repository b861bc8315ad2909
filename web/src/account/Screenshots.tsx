import { httpsUrl } from "../ui";

/** A feedback ticket's or reply's screenshots; addresses that are not https are left out. */
export function Screenshots({ urls }: { urls: readonly unknown[] | undefined }) {
  const shown = (urls ?? []).map(httpsUrl).filter((url): url is string => url !== null);
  if (shown.length === 0) return null;
  return (
    <div className="account-feedback-shots">
      {shown.map((url) => (
        <img key={url} src={url} alt="" />
      ))}
    </div>
  );
}
