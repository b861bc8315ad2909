import { readdirSync } from "node:fs";
import js from "@eslint/js";
import { createNodeResolver, importX } from "eslint-plugin-import-x";
import reactHooks from "eslint-plugin-react-hooks";
import tseslint from "typescript-eslint";

const root = import.meta.dirname;

/** The drama screens present now: each folder under src/workspace is one screen. */
function workspaceScreens() {
  try {
    return readdirSync(`${root}/src/workspace`, { withFileTypes: true })
      .filter((entry) => entry.isDirectory())
      .map((entry) => entry.name);
  } catch {
    return [];
  }
}

const screens = ["src/workspace", "src/account", "src/updater"];
const leafRule =
  "Leaves import only lower leaves (bridge and i18n, then api, then ui), never shell or a screen.";
const screenRule = "Screens never import each other or shell; only shell composes them.";

/**
 * Which folder may import which. Leaves sit at the bottom (bridge and i18n lowest, then api,
 * then ui); screens use the leaves; shell and main.tsx compose the screens.
 */
const boundaries = [
  {
    target: "src/bridge",
    from: ["src/shell", ...screens, "src/ui", "src/api", "src/i18n"],
    message: leafRule,
  },
  {
    target: "src/i18n",
    from: ["src/shell", ...screens, "src/ui", "src/api", "src/bridge"],
    message: leafRule,
  },
  { target: "src/api", from: ["src/shell", ...screens, "src/ui"], message: leafRule },
  { target: "src/ui", from: ["src/shell", ...screens], message: leafRule },
  {
    target: "src/workspace",
    from: ["src/shell", "src/account", "src/updater"],
    message: screenRule,
  },
  {
    target: "src/account",
    from: ["src/shell", "src/workspace", "src/updater"],
    message: screenRule,
  },
  {
    target: "src/updater",
    from: ["src/shell", "src/workspace", "src/account"],
    message: screenRule,
  },
  ...workspaceScreens().map((screen) => ({
    target: `src/workspace/${screen}`,
    from: "src/workspace",
    except: [`./${screen}`],
    message: screenRule,
  })),
];

const failureRule =
  "A screen shows a failure only through the failure line (FailureLine, failureText or failureLine of api/errorMessage.ts), never an error's own message or code.";
/** Names a caught or settled failure goes by: error, failure, reason, err, e, cause, problem. */
const failureName = "/^(e|err|error|failure|reason|cause|problem)$|(Error|Failure|Reason)$/";
const failureReads = [
  `MemberExpression[property.name=/^(message|errmsg)$/][object.name=${failureName}]`,
  `MemberExpression[property.name=/^(message|errmsg)$/][object.property.name=${failureName}]`,
  "MemberExpression[property.name=/^(message|errmsg)$/][object.type='TSAsExpression']",
  `:not(BinaryExpression) > MemberExpression[property.name='code'][object.name=${failureName}]`,
  `:not(BinaryExpression) > MemberExpression[property.name='code'][object.property.name=${failureName}]`,
  `CallExpression[callee.name='String'] > Identifier.arguments[name=${failureName}]`,
  `TemplateLiteral > Identifier.expressions[name=${failureName}]`,
].map((selector) => ({ selector, message: failureRule }));

export default tseslint.config(
  { ignores: ["dist/", "node_modules/"] },
  js.configs.recommended,
  tseslint.configs.recommended,
  reactHooks.configs.flat.recommended,
  {
    files: ["**/*.{ts,tsx}"],
    plugins: { "import-x": importX },
    settings: {
      "import-x/parsers": { "@typescript-eslint/parser": [".ts", ".tsx"] },
      "import-x/resolver-next": [
        createNodeResolver({ extensions: [".ts", ".tsx", ".js", ".json", ".css"] }),
      ],
    },
    rules: {
      "import-x/no-restricted-paths": ["error", { basePath: root, zones: boundaries }],
      "import-x/no-unresolved": ["error", { ignore: ["\\?(raw|url)$"] }],
      "import-x/no-cycle": ["error", { ignoreExternal: true, includeTypes: true }],
    },
  },
  {
    files: ["src/{workspace,account,updater,shell}/**/*.{ts,tsx}"],
    ignores: ["**/*.test.{ts,tsx}"],
    rules: { "no-restricted-syntax": ["error", ...failureReads] },
  },
);
