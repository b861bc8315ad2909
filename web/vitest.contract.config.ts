import { defineConfig } from "vitest/config";

// The page's service wrappers and mappers against the running fake service (contract/).
export default defineConfig({
  test: {
    environment: "jsdom",
    include: ["contract/**/*.test.ts"],
    globalSetup: ["contract/globalSetup.ts"],
    // One service for every file: each file starts from a fresh state of its own.
    fileParallelism: false,
    testTimeout: 30000,
  },
});
