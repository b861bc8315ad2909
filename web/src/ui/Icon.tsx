import type { ReactNode, SVGProps } from "react";

const strokeFree = { fill: "currentColor", stroke: "none" } as const;

const cog =
  "M19 13.5v-3l-2-.6a7.4 7.4 0 0 0-.8-1.8l1-1.9-2.1-2.1-1.9 1a7.4 7.4 0 0 0-1.8-.8l-.6-2h-3l-.6 2a7.4 7.4 0 0 0-1.8.8l-1.9-1-2.1 2.1 1 1.9a7.4 7.4 0 0 0-.8 1.8l-2 .6v3l2 .6c.2.6.5 1.2.8 1.8l-1 1.9 2.1 2.1 1.9-1c.6.3 1.2.6 1.8.8l.6 2h3l.6-2c.6-.2 1.2-.5 1.8-.8l1.9 1 2.1-2.1-1-1.9c.3-.6.6-1.2.8-1.8z";

const drawings = {
  "arrow-left": <path d="M19 12H5M10 7l-5 5 5 5" />,
  studio: (
    <>
      <path d="M4 5.5h16v13H4z" />
      <path d="m4 9 4-3.5L11 9l4-3.5L20 9M8 18.5v-5h8v5" />
    </>
  ),
  folder: <path d="M3.5 7.5h6l2-2h9v13h-17z" />,
  bell: (
    <>
      <path d="M6 9a6 6 0 0 1 12 0c0 7 2.5 7 2.5 7h-17S6 16 6 9Z" />
      <path d="M9.5 19a2.8 2.8 0 0 0 5 0" />
    </>
  ),
  cast: (
    <>
      <circle cx="9" cy="9" r="3" />
      <circle cx="17" cy="10" r="2.25" />
      <path d="M3.8 19c.5-3.2 2.2-4.8 5.2-4.8s4.7 1.6 5.2 4.8M14.2 15.2c2.8-.7 5.1.5 6 3.8" />
    </>
  ),
  captions: (
    <>
      <rect x="3" y="5" width="18" height="14" rx="3" />
      <path d="M10 10a2.4 2.4 0 1 0 0 4M18 10a2.4 2.4 0 1 0 0 4" />
    </>
  ),
  export: (
    <>
      <path d="M12 3v12M7.5 7.5 12 3l4.5 4.5" />
      <path d="M5 12v8h14v-8" />
    </>
  ),
  gift: (
    <>
      <path d="M4 10h16v10H4zM3 7h18v3H3zM12 7v13" />
      <path d="M12 7H8.8a2.3 2.3 0 1 1 0-4C11 3 12 7 12 7Zm0 0h3.2a2.3 2.3 0 1 0 0-4C13 3 12 7 12 7Z" />
    </>
  ),
  help: (
    <>
      <circle cx="12" cy="12" r="9" />
      <path d="M9.7 9a2.5 2.5 0 1 1 3.7 2.2c-1 .6-1.4 1.2-1.4 2.3M12 17h.01" />
    </>
  ),
  plus: <path d="M12 5v14M5 12h14" />,
  search: (
    <>
      <circle cx="10.5" cy="10.5" r="6.5" />
      <path d="m15.3 15.3 4.2 4.2" />
    </>
  ),
  "chevron-down": <path d="m7 9.5 5 5 5-5" />,
  more: (
    <>
      <circle cx="5" cy="12" r="1" {...strokeFree} />
      <circle cx="12" cy="12" r="1" {...strokeFree} />
      <circle cx="19" cy="12" r="1" {...strokeFree} />
    </>
  ),
  film: (
    <>
      <rect x="3" y="5" width="18" height="14" rx="2" />
      <path d="M7 5v14M17 5v14M3 9h4M3 15h4M17 9h4M17 15h4" />
    </>
  ),
  play: <path d="m9 7 8 5-8 5z" {...strokeFree} />,
  volume: (
    <>
      <path d="M4 10v4h4l5 4V6l-5 4H4Z" />
      <path d="M16 9a4 4 0 0 1 0 6M18.5 6.5a7.5 7.5 0 0 1 0 11" />
    </>
  ),
  "volume-off": (
    <>
      <path d="M4 10v4h4l5 4V6l-5 4H4Z" />
      <path d="m17 10 4 4m0-4-4 4" />
    </>
  ),
  check: <path d="m5.5 12.5 4 4 9-9" />,
  spark: (
    <>
      <path d="M12 3c.5 4.6 2.4 6.5 7 7-4.6.5-6.5 2.4-7 7-.5-4.6-2.4-6.5-7-7 4.6-.5 6.5-2.4 7-7Z" />
      <path d="M19 16.5c.2 1.6.9 2.3 2.5 2.5-1.6.2-2.3.9-2.5 2.5-.2-1.6-.9-2.3-2.5-2.5 1.6-.2 2.3-.9 2.5-2.5Z" />
    </>
  ),
  image: (
    <>
      <rect x="3.5" y="4" width="17" height="16" rx="2" />
      <circle cx="9" cy="9" r="2" />
      <path d="m5.5 18 5-5 3.2 3.2 2.3-2.3 4 4" />
    </>
  ),
  video: (
    <>
      <rect x="3" y="6" width="13" height="12" rx="2" />
      <path d="m16 10 5-3v10l-5-3z" />
    </>
  ),
  sliders: (
    <>
      <path d="M4 7h7M15 7h5M4 17h4M12 17h8" />
      <circle cx="13" cy="7" r="2" />
      <circle cx="10" cy="17" r="2" />
    </>
  ),
  command: (
    <path d="M9 8V5.8A2.8 2.8 0 1 0 6.2 8H18M15 16v2.2a2.8 2.8 0 1 0 2.8-2.8H6M9 8v8M15 8v8" />
  ),
  x: <path d="m6 6 12 12M18 6 6 18" />,
  trash: <path d="M4 7h16M9 7V4h6v3M7 7l1 13h8l1-13M10 11v5M14 11v5" />,
  layout: (
    <>
      <rect x="3.5" y="4" width="17" height="16" rx="2" />
      <path d="M9 4v16M9 10h11" />
    </>
  ),
  cloud: <path d="M7 18h10.5a3.5 3.5 0 0 0 .5-7 6 6 0 0 0-11.4-1.8A4.5 4.5 0 0 0 7 18Z" />,
  "arrow-right": <path d="M5 12h14M14 7l5 5-5 5" />,
  lock: (
    <>
      <rect x="5" y="10" width="14" height="10" rx="2" />
      <path d="M8.5 10V7.5a3.5 3.5 0 0 1 7 0V10" />
    </>
  ),
  mail: (
    <>
      <rect x="3.5" y="5.5" width="17" height="13" rx="2" />
      <path d="m5 7 7 5.5L19 7" />
    </>
  ),
  phone: (
    <>
      <rect x="7" y="3" width="10" height="18" rx="2.5" />
      <path d="M10.5 6h3M11.4 17.8h1.2" />
    </>
  ),
  settings: (
    <>
      <circle cx="12" cy="12" r="3" />
      <path d={cog} transform="translate(3 3) scale(.8)" />
    </>
  ),
  refresh: (
    <>
      <path d="M19 8a7.5 7.5 0 1 0 .1 7.8" />
      <path d="M19 4v4h-4" />
    </>
  ),
  receipt: (
    <>
      <path d="M6 3.5h12v17l-2-1.4-2 1.4-2-1.4-2 1.4-2-1.4-2 1.4z" />
      <path d="M9 8h6M9 12h6M9 16h3" />
    </>
  ),
  qr: (
    <>
      <path d="M4 4h6v6H4zM14 4h6v6h-6zM4 14h6v6H4z" />
      <path d="M14 14h2v2h-2zM18 14h2v4h-2zM14 18h4v2h-4zM20 20h.01" />
    </>
  ),
} satisfies Record<string, ReactNode>;

export type IconName = keyof typeof drawings;

export interface IconProps extends Omit<SVGProps<SVGSVGElement>, "name"> {
  name: IconName | (string & {});
  size?: number;
}

/** The shell's line icons: 24-unit grid, drawn in the current text colour. */
export function Icon({ name, size = 18, ...rest }: IconProps) {
  const drawing = (drawings as Record<string, ReactNode>)[name] ?? null;
  return (
    <svg
      width={size}
      height={size}
      viewBox="0 0 24 24"
      fill="none"
      stroke="currentColor"
      strokeWidth={1.7}
      strokeLinecap="round"
      strokeLinejoin="round"
      aria-hidden="true"
      focusable="false"
      {...rest}
    >
      {drawing}
    </svg>
  );
}
