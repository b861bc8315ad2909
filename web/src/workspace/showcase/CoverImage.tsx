import { useState } from "react";
import { httpsUrl } from "../../ui";

const defaultCover = "/default-project-cover.webp";

/** A cover picture that falls back to the default cover when it is missing or fails to load. */
export function CoverImage({
  src,
  className,
  ariaHidden = true,
}: {
  src: string | null | undefined;
  className?: string;
  ariaHidden?: boolean;
}) {
  const address = httpsUrl(src);
  const [failed, setFailed] = useState<string | null>(null);
  const shown = address && failed !== address ? address : defaultCover;
  return (
    <img
      className={className}
      src={shown}
      alt=""
      aria-hidden={ariaHidden || undefined}
      onError={() => {
        if (address && shown === address) setFailed(address);
      }}
    />
  );
}
