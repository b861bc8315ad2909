// On a 1280 × 720 window the answer to an action is drawn where the user looks: the account
// centre's notice inside the visible part of its scroll area, and a dialog's actions above
// the lane where the status toast is drawn.
import { assert, test, waitFor } from "../lib/harness.mjs";
import {
  byLabel,
  byRole,
  click,
  elementOf,
  exists,
  signIn,
  withFinder,
} from "../lib/page-actions.mjs";

const accountSheet = byRole("dialog", "Account and settings");

async function smallWindow(app) {
  await app.session.call("POST", "/window/rect", { width: 1280, height: 720 });
  await waitFor(async () => (await app.run("return innerHeight <= 720;")) === true, {
    what: "the window at 1280 × 720",
  });
}

// The element's box against the window and against each scrolling box around it.
const visibility = (app, target) =>
  withFinder(
    app,
    `const element = E2E.find(arguments[0])[0];
     if (!element) return null;
     const box = element.getBoundingClientRect();
     let shown = box.top >= 0 && box.bottom <= innerHeight;
     for (let around = element.parentElement; around; around = around.parentElement) {
       if (around.scrollHeight <= around.clientHeight) continue;
       const frame = around.getBoundingClientRect();
       shown = shown && box.top >= frame.top && box.bottom <= frame.bottom;
     }
     return shown;`,
    target,
  );

test("the account centre's notice shows in view of the button that asked for it", async (app) => {
  await app.service.reset({ demo: true });
  await app.reload();
  await smallWindow(app);
  await signIn(app);
  await waitFor(() => click(app, byRole("button", "Account and settings")), {
    what: "the account button",
  });
  await waitFor(() => click(app, byRole("tab", /^Invite Friends/, { within: accountSheet })), {
    what: "the invite tab",
  });
  const copy = byRole("button", "Copy", { within: accountSheet });
  await waitFor(() => exists(app, copy), { what: "the referral code's copy button" });
  // A real click: the clipboard answers only a user's own gesture.
  await app.session.click(await elementOf(app, copy));
  const notice = byRole("status", null, { within: accountSheet, text: "Referral code copied" });
  await waitFor(() => exists(app, notice), { what: "the copied notice" });
  assert.equal(await visibility(app, notice), true, "the notice is in view");
});

test("a dialog's actions stay above the status toast's lane", async (app) => {
  await app.service.reset({ demo: true });
  await app.reload();
  await smallWindow(app);
  await signIn(app);
  await waitFor(() => click(app, byRole("button", "Choose how to shoot")), {
    what: "the creation chooser",
  });
  await waitFor(() => click(app, byRole("button", /Director mode/)), {
    what: "the director card",
  });
  const form = byRole("dialog", "Director mode");
  await waitFor(() => exists(app, byLabel("Your idea", { within: form })), {
    what: "the creation form",
  });
  const gap = await withFinder(
    app,
    `const dialog = E2E.find(arguments[0])[0];
     const actions = [...dialog.querySelectorAll("footer button")];
     if (actions.length === 0) return null;
     const lowest = Math.max(...actions.map((button) => button.getBoundingClientRect().bottom));
     const toast = document.createElement("div");
     toast.className = "toast";
     toast.textContent = "probe";
     document.body.append(toast);
     const lane = toast.getBoundingClientRect().top;
     toast.remove();
     return lane - lowest;`,
    form,
  );
  assert.ok(
    typeof gap === "number" && gap >= 0,
    `the lowest action is ${-gap} px inside the toast's lane`,
  );
});
