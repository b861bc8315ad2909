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
    // Every script, the lazily loaded language packs included, ships as assets/index-<hash>.js.
    rolldownOptions: { output: { chunkFileNames: "assets/index-[hash].js" } },
  },
  test: {
    environment: "jsdom",
    include: ["src/**/*.test.{ts,tsx}"],
  },
});
