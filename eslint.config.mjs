import js from "@eslint/js";
import globals from "globals";

// The Node.js code outside the page: the fake service (CommonJS), the end-to-end tests, the
// native tests' helper scripts and the benchmarks (ES modules). The page has its own config.
export default [
  { ignores: ["web/", "build*/", "**/node_modules/"] },
  js.configs.recommended,
  // Leaving fields out of a reply by destructuring them away is the fake's way of shaping records.
  { rules: { "no-unused-vars": ["error", { ignoreRestSiblings: true }] } },
  {
    files: ["**/*.js", "**/*.cjs"],
    languageOptions: { sourceType: "commonjs", globals: globals.node },
  },
  {
    files: ["**/*.mjs"],
    languageOptions: { sourceType: "module", globals: globals.node },
  },
];
