import { afterEach } from "vitest";
import * as api from "./feedback";
import {
  describeBodies,
  describeRefusedReplies,
  describeReplies,
  describeUploads,
  describeWrappers,
  picked,
  resetShell,
} from "./testing";

afterEach(resetShell);

describeWrappers(
  api,
  [
    ["getFeedback", () => api.getFeedback(), ["GET", "v1/feedback?lastId=0&limit=30"]],
    [
      "postFeedback",
      () =>
        api.postFeedback({
          contact: "  ",
          description: " broken ",
          appVersion: "1.0.14",
          osVersion: "WebKit",
          screenshotUrls: ["1", "2", "3", "4", "5", "6", "7", "8"],
          title: " Crash ",
          type: "bug",
        }),
      [
        "POST",
        "v1/feedback",
        {
          description: "broken",
          deviceInfo: {
            appVersion: "1.0.14",
            deviceModel: "Mac",
            osVersion: "WebKit",
            platform: "macOS",
          },
          priority: "medium",
          screenshotUrls: ["1", "2", "3", "4", "5"],
          title: "Crash",
          type: "bug",
        },
      ],
    ],
    ["deleteFeedback", () => api.deleteFeedback(8), ["DELETE", "v1/feedback/8"]],
    [
      "getFeedbackMessages",
      () => api.getFeedbackMessages(8, -3, 500),
      ["GET", "v1/feedback/8/messages?lastId=0&limit=50"],
    ],
    [
      "postFeedbackMessages",
      () =>
        api.postFeedbackMessages(8, {
          content: " ",
          imageUrls: Array.from({ length: 12 }, (_, i) => `${i}`),
        }),
      [
        "POST",
        "v1/feedback/8/messages",
        { imageUrls: ["0", "1", "2", "3", "4", "5", "6", "7", "8"] },
      ],
    ],
  ],
  ["uploadFeedbackScreenshot"],
);

describeBodies([
  ["a message of blanks and no images", () => api.postFeedbackMessages(8, { content: "  " }), {}],
  [
    "feedback with a contact and no screenshots",
    () =>
      api.postFeedback({
        contact: " me@x ",
        description: "d",
        appVersion: "1",
        title: "t",
        type: "other",
      }),
    {
      contact: "me@x",
      description: "d",
      deviceInfo: { appVersion: "1", deviceModel: "Mac", osVersion: "macOS", platform: "macOS" },
      priority: "medium",
      title: "t",
      type: "other",
    },
  ],
]);

describeReplies([
  [
    "feedback paging missing",
    () => api.getFeedback(),
    {},
    { items: [], pagination: { hasMore: false } },
  ],
]);

describeUploads(
  [
    [
      "feedback screenshot named by the reply",
      () => api.uploadFeedbackScreenshot(),
      picked({ fileName: "shot.jpg", url: "s" }),
      { fileName: "shot.jpg", url: "s" },
    ],
    [
      "feedback screenshot",
      () => api.uploadFeedbackScreenshot(),
      picked({ url: "s" }),
      { fileName: "me.png", url: "s" },
    ],
  ],
  [["feedback screenshot", () => api.uploadFeedbackScreenshot()]],
);

describeRefusedReplies(
  [["a screenshot upload without an address", () => api.uploadFeedbackScreenshot(), picked({})]],
  true,
);
