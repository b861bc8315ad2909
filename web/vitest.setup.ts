import { cleanup, configure } from "@testing-library/react";
import { afterEach } from "vitest";

// A wait for the page gives up only shortly before the test's own limit: a loaded machine
// renders many times slower, and a wait that never ends still fails with what the page showed.
configure({ asyncUtilTimeout: 50000 });

// Without Vitest's globals the testing library cannot register its own clean-up: every test's
// tree is unmounted here, so nothing it left scheduled runs after the test environment is gone.
afterEach(() => {
  cleanup();
});
