/** A nested table of translation texts: families and keys down to the leaf texts. */
export interface TextTable {
  [key: string]: string | TextTable;
}

/** One area file of the "desktop" namespace for one language: whole families. */
export interface DesktopTexts {
  desktop: TextTable;
}

function isTable(value: unknown): value is TextTable {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

/** Deep merge into `target`; later leaves overwrite earlier ones. */
export function mergeTextTables(target: TextTable, source: TextTable): TextTable {
  for (const [key, value] of Object.entries(source)) {
    const existing = target[key];
    if (isTable(value)) {
      target[key] = mergeTextTables(isTable(existing) ? existing : {}, value);
    } else {
      target[key] = value;
    }
  }
  return target;
}

/** Dotted paths of every leaf text, for completeness checks. */
export function leafKeys(table: TextTable, prefix = ""): string[] {
  return Object.entries(table).flatMap(([key, value]) =>
    isTable(value) ? leafKeys(value, `${prefix}${key}.`) : [`${prefix}${key}`],
  );
}
