"use strict";
// The demo user's account history: credits ledger, payment orders, feedback
// tickets with their threads, notifications and invitations.

const DEMO_USER = 1001;
// The account below Pro (lib/state.js makes both).
const FREE_USER = 1002;
const hoursAgo = (n) => new Date(Date.UTC(2026, 11, 16, 9, 30) - n * 3600000).toISOString();

// The ledger's rows name what they were for; the service names them in the reader's language.
// Every reward of the invitations below has its row, of the same amount.
function demoPoints() {
  /** @type {[number, number, number, string, string, number][]} */
  const entries = [
    [1, 1, 1000, "monthly", "", 410],
    [2, 2, 120, "outline", "The Last Train to Harbor City", 400],
    [3, 2, 360, "frames", "The Last Train to Harbor City", 380],
    [4, 1, 300, "invite", "Lucía Romero", 380],
    [5, 2, 540, "filming", "The Last Train to Harbor City", 350],
    [6, 1, 500, "pack", "500", 300],
    [7, 1, 300, "invite", "Jonas Weber", 240],
    [8, 2, 40, "scripts", "Rain Check", 170],
    [9, 2, 90, "clip", "neon rain street", 120],
    [10, 1, 300, "invite", "Aiko Tanaka", 96],
    [11, 1, 200, "inviteMember", "Aiko Tanaka", 60],
    [12, 2, 160, "frames", "Lanterns Over Jade Hill", 30],
    [13, 2, 10, "portrait", "Lan Yue", 6],
  ];
  return entries.map(([n, action, amount, kind, subject, age]) => ({
    userId: DEMO_USER,
    // below the ids the service hands out, so that what happens later lists first
    id: 100 + n,
    createdAt: hoursAgo(age),
    action,
    amount,
    kind,
    subject,
  }));
}

function demoOrders() {
  return [
    {
      id: 6201,
      productId: "vip3",
      currency: "USD",
      amount: 19.99,
      status: "success",
      paidAt: hoursAgo(410),
      createdAt: hoursAgo(410.2),
    },
    {
      id: 6202,
      productId: "points_500",
      currency: "USD",
      amount: 4.99,
      status: "success",
      paidAt: hoursAgo(300),
      createdAt: hoursAgo(300.1),
    },
    {
      id: 6203,
      productId: "points_150",
      currency: "USD",
      amount: 1.99,
      status: "pending_refund",
      paidAt: hoursAgo(48),
      createdAt: hoursAgo(48.1),
    },
  ].map((order) => ({ userId: DEMO_USER, description: "", ...order }));
}

function demoTickets() {
  return [
    {
      id: 5301,
      userId: DEMO_USER,
      type: "bug",
      status: 2,
      priority: "medium",
      title: "Subtitles overlap the final shot",
      description:
        "In episode 2 of The Last Train to Harbor City the last subtitle line covers the conductor's face in the closing shot.",
      screenshotUrls: [],
      contact: "demo@sorvanta.test",
      adminReply:
        "Thanks, Mira! We moved subtitles above the lower third for 9:16 videos. Re-assemble the episode to get the fix.",
      createdAt: hoursAgo(90),
    },
    {
      id: 5302,
      userId: DEMO_USER,
      type: "suggestion",
      status: 0,
      priority: "medium",
      title: "Let me reorder episodes",
      description:
        "It would help to drag episodes into a new order after the outline is confirmed.",
      screenshotUrls: [],
      contact: "demo@sorvanta.test",
      adminReply: null,
      createdAt: hoursAgo(20),
    },
  ];
}

function demoMessages() {
  return [
    {
      id: 5401,
      feedbackId: 5301,
      senderType: "admin",
      senderName: "Nadia from Sorvanta",
      content: "Thanks for the report! Could you tell us which subtitle style you used?",
      imageUrls: [],
      createdAt: hoursAgo(80),
    },
    {
      id: 5402,
      feedbackId: 5301,
      senderType: "user",
      senderName: "",
      content: "The default one, white with a shadow.",
      imageUrls: [],
      createdAt: hoursAgo(78),
    },
    {
      id: 5403,
      feedbackId: 5301,
      senderType: "admin",
      senderName: "Nadia from Sorvanta",
      content:
        "We moved subtitles above the lower third for 9:16 videos. Re-assemble the episode to get the fix.",
      imageUrls: [],
      createdAt: hoursAgo(70),
    },
  ];
}

function demoNotifications() {
  const items = [
    [
      "task",
      "Episode 3 is ready",
      "“Harbor Lights” of The Last Train to Harbor City has been assembled. Watch the final cut or save it.",
      2,
      false,
    ],
    [
      "task",
      "Storyboard images are being drawn",
      "Lanterns Over Jade Hill: 14 of 24 images are done. We'll tell you when the rest are ready.",
      5,
      false,
    ],
    [
      "billing",
      "Refund requested",
      "Your refund request for the 150-credit pack is being reviewed. It usually takes 3–5 working days.",
      48,
      false,
    ],
    [
      "feedback",
      "Support replied to your feedback",
      "We've answered “Subtitles overlap the final shot”. Open Help to read the reply.",
      70,
      true,
    ],
    [
      "social",
      "Aiko Tanaka joined with your code",
      "You both received 300 credits. Thanks for spreading the word!",
      96,
      true,
    ],
    [
      "announcement",
      "New: watercolor and ink styles",
      "Two new art styles are available for storyboards and cast portraits.",
      150,
      true,
    ],
    [
      "system",
      "Sign-in from a new device",
      "Your account was used to sign in on Sorvanta Studio for Windows. If this wasn't you, change your email address.",
      200,
      true,
    ],
    [
      "billing",
      "Sorvanta Pro renewed",
      "Your membership was renewed and 1,000 credits were added to your balance.",
      410,
      true,
    ],
  ];
  return items.map(([category, title, content, age, isRead], i) => ({
    userId: DEMO_USER,
    uuid: `ntf-${(9100 + i).toString(36)}-${category}`,
    seq: 100 - i,
    category,
    title,
    content,
    isRead,
    createdAt: hoursAgo(age),
  }));
}

function demoRecords() {
  return [
    {
      id: 301,
      referrerId: DEMO_USER,
      refereeNickname: "Aiko Tanaka",
      referrerReward: 300,
      conversionStatus: 1,
      conversionReward: 200,
      createdAt: hoursAgo(96),
    },
    {
      id: 302,
      referrerId: DEMO_USER,
      refereeNickname: "Jonas Weber",
      referrerReward: 300,
      conversionStatus: 0,
      conversionReward: 0,
      createdAt: hoursAgo(240),
    },
    {
      id: 303,
      referrerId: DEMO_USER,
      refereeNickname: "Lucía Romero",
      referrerReward: 300,
      conversionStatus: 0,
      conversionReward: 0,
      createdAt: hoursAgo(380),
    },
  ];
}

function seedAccount(state) {
  state.pointsHistory.push(...demoPoints());
  state.orders.push(...demoOrders());
  state.feedback.push(...demoTickets());
  state.feedbackMessages.push(...demoMessages());
  state.notifications.push(...demoNotifications());
  state.referralCodes.set(DEMO_USER, "MIRA2026");
  state.referralRecords.push(...demoRecords());
}

module.exports = { seedAccount, DEMO_USER, FREE_USER };
