import react from "@vitejs/plugin-react";
import { defineConfig } from "vitest/config";

export default defineConfig({
  plugins: [react()],
  base: "/",
  server: { port: 1420, strictPort: true },
  build: {
    outDir: "dist",
    emptyOutDir: true,
    assetsInlineLimit: 0,
    // Inline-free output: the page's policy allows only its own scripts.
    modulePreload: { polyfill: false },
    // One style sheet for the whole page.
    cssCodeSplit: false,
    rolldownOptions: {
      output: {
        // The page's layout: one main bundle, one style sheet and one module
        // per lazily loaded language pack, all named index-<hash>.
        entryFileNames: "assets/index-[hash].js",
        chunkFileNames: "assets/index-[hash].js",
        assetFileNames: "assets/index-[hash][extname]",
        // Everything but the language packs ships inside the main bundle.
        manualChunks: (id) => (id.includes("/src/i18n/packs/") ? undefined : "index"),
      },
    },
  },
  test: {
    environment: "jsdom",
    include: ["src/**/*.test.{ts,tsx}"],
    setupFiles: ["vitest.setup.ts"],
    // A guard against a stall, not a measure of speed: a test that renders the whole page takes
    // a few seconds of processor time, and ten times that on a machine loaded far past its cores.
    testTimeout: 60000,
  },
});
