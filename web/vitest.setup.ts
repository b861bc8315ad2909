import { cleanup } from "@testing-library/react";
import { afterEach } from "vitest";

// Without Vitest's globals the testing library cannot register its own clean-up: every test's
// tree is unmounted here, so nothing it left scheduled runs after the test environment is gone.
afterEach(() => {
  cleanup();
});
