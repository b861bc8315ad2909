"use strict";
// Pictures and stages for the demo's projects, so that each opens where a real
// one would: a finished series with covers and frames, frames still being
// drawn, scripts waiting for production, an outline waiting for review and an
// outline still being written.
const { schedule } = require("../lib/progress");
const { scene, portrait, storeSvg } = require("./art");
const { dressForProduction, filmVideo } = require("./storyboards");

const framings = ["establishing", "wide", "medium", "medium_closeup", "closeup", "detail"];
const moves = ["fixed", "push_in", "pan", "tracking", "pull_out", "orbit"];

function dressBoards(state, episode, look) {
  episode.storyboards.forEach((board, i) => {
    board.shotType = framings[i % framings.length];
    board.cameraMove = moves[(i + episode.episodeNo) % moves.length];
    if (board.imageStatus === "done") {
      board.imageUrl = storeSvg(state, `board-${board.id}.svg`, scene({ ...look, seed: board.id }));
    }
  });
}

function episode(projectId, id, episodeNo, title, synopsis, extra) {
  return {
    id,
    projectId,
    episodeNo,
    title,
    synopsis,
    content: `EPISODE ${episodeNo}. ${title.toUpperCase()}\n\n${synopsis}`,
    status: "done",
    step: 1,
    stepState: "done",
    stepProgress: { done: 1, total: 1 },
    assembledDurationSec: null,
    contentDirty: false,
    assembledVideoUrl: "",
    assemblyStatus: null,
    storyboards: [],
    ...extra,
  };
}

function teaBoards(episodeId) {
  const scenes = [
    "Terraces at dawn",
    "The landslide",
    "Two families meet",
    "Shared baskets",
    "Lantern night",
  ];
  return scenes.map((sceneName, i) => ({
    id: 9600 + i,
    episodeId,
    boardNo: i + 1,
    scene: sceneName,
    videoDesc: `${sceneName}, mist over the tea rows.`,
    dialogueLines:
      i === 2 ? [{ speaker: "Lan Yue", text: "This harvest belongs to both of us." }] : [],
    durationSec: 5,
    imageStatus: i < 3 ? "done" : "pending",
    videoStatus: "none",
    imageUrl: "",
    videoUrl: "",
    imageProgress: i < 3 ? null : 40,
    starred: false,
  }));
}

const bakeryOutline = [
  [
    "The Midnight Sign",
    "Mia inherits her grandmother's bakery and finds it only opens at midnight.",
  ],
  [
    "Butter and Memory",
    "The first customer cries over a croissant that tastes like his wedding day.",
  ],
  [
    "The Critic",
    "A food critic arrives to expose the bakery as a trick and loses an argument with a tart.",
  ],
  ["Flour on the Floor", "Someone breaks in and steals the recipe book; the oven goes cold."],
  ["Last Batch", "Mia bakes one loaf from memory alone and the whole street lines up before dawn."],
];

const gullOutline = [
  ["Salt and Wire", "Keeper Ansel finds a broken robot gull tangled in the lighthouse lamp."],
  ["Learning to Fly", "The gull refuses to fly until Ansel admits he is afraid of the sea."],
  [
    "The Storm Beacon",
    "When the lamp fails in a storm, the gull becomes the light the ships follow.",
  ],
];

/** Dresses the seeded projects 301 to 305 for the stage each is in. */
function seedStudio(state) {
  const project = (id) => state.projects.find((p) => p.id === id);
  const character = (id) => state.characters.find((c) => c.id === id);

  // A finished series: cover, portraits and frames.
  const harbor = project(301);
  harbor.coverUrl = storeSvg(
    state,
    "cover-301.svg",
    scene({ palette: "night", motif: "train", seed: 3 }),
  );
  character(401).imageUrl = storeSvg(state, "portrait-401.svg", portrait({ palette: "night" }));
  character(402).imageUrl = storeSvg(
    state,
    "portrait-402.svg",
    portrait({ palette: "dawn", hair: "#d8d2c8", skin: "#d9a77f", coat: "#3c3a2e" }),
  );
  for (const e of state.episodes.filter((x) => x.projectId === 301)) {
    dressBoards(state, e, {
      palette: ["night", "rain", "ember"][e.episodeNo - 1],
      motif: ["train", "rain", "harbor"][e.episodeNo - 1],
    });
    for (const board of e.storyboards) if (board.videoStatus === "done") filmVideo(state, board);
  }

  // Frames still being drawn: two finish over the next reads, then the portrait.
  const tea = project(302);
  tea.coverUrl = storeSvg(
    state,
    "cover-302.svg",
    scene({ palette: "jade", motif: "hills", ratio: "16:9", seed: 5 }),
  );
  const teaFirst = episode(
    302,
    761,
    1,
    "After the Landslide",
    "The Yue and Shen families wake to find their terraces buried together.",
    {
      step: 2,
      stepState: "running",
      stepProgress: { done: 3, total: 5 },
      storyboards: teaBoards(761),
    },
  );
  dressBoards(state, teaFirst, { palette: "jade", motif: "hills", ratio: "16:9" });
  const teaSecond = episode(
    302,
    762,
    2,
    "One Harvest",
    "The elders agree to pick together, but only one family may sell the tea.",
  );
  const teaThird = episode(
    302,
    763,
    3,
    "Lantern Night",
    "At the festival, the heirs must decide whose name goes on the tin.",
  );
  state.episodes.push(teaFirst, teaSecond, teaThird);
  const drawBoard = (index) => (st) => {
    const board = teaFirst.storyboards[index];
    board.imageUrl = storeSvg(
      st,
      `board-${board.id}.svg`,
      scene({ palette: "jade", motif: "hills", ratio: "16:9", seed: board.id }),
    );
    board.imageStatus = "done";
    board.imageProgress = null;
    teaFirst.stepProgress = { done: index + 1, total: 5 };
  };
  schedule(state, 302, [
    { afterReads: 2, apply: drawBoard(3) },
    { afterReads: 1, apply: drawBoard(4) },
    {
      afterReads: 1,
      apply: (st, p) => {
        teaFirst.stepState = "needs_user";
        const lan = st.characters.find((c) => c.id === 403);
        if (lan) {
          lan.imageUrl = storeSvg(
            st,
            "portrait-403.svg",
            portrait({ palette: "jade", hair: "#1d120c", skin: "#f0c9a4", coat: "#2f6b4f" }),
          );
          lan.imageStatus = "done";
        }
        p.status = "images_ready";
      },
    },
  ]);
  state.characters.push({
    id: 404,
    projectId: 302,
    name: "Shen Mo",
    description: "Stubborn heir of the Shen tea house",
    gender: "male",
    age: "youth",
    voiceId: "cold_distant",
    imageStatus: "done",
    imageUrl: storeSvg(
      state,
      "portrait-404.svg",
      portrait({ palette: "ember", hair: "#101010", skin: "#e0b08a", coat: "#23395b" }),
    ),
  });

  // Scripts written, waiting for production.
  const rain = episode(
    303,
    771,
    1,
    "Forecast: Heartbreak",
    "Ivy's app predicts a 90% chance she will meet her ex at the station tonight.",
    {
      content: "INT. STATION - NIGHT\nIvy checks her phone. The forecast says: heartbreak, 90%.",
    },
  );
  dressForProduction(state, rain);
  state.episodes.push(rain);
  state.characters.push({
    id: 405,
    projectId: 303,
    name: "Ivy Park",
    description: "Weather app engineer who trusts data more than people",
    gender: "female",
    age: "adult",
    voiceId: "bright_clear",
    imageStatus: "done",
    imageUrl: storeSvg(
      state,
      "portrait-405.svg",
      portrait({ palette: "rain", hair: "#3a2418", skin: "#f2cfae", coat: "#b84a3a" }),
    ),
    role: "protagonist",
  });

  // An outline waiting for review, with its story characters still uncast.
  const bakery = project(304);
  bakery.outline = bakeryOutline.map(([title, synopsis], i) => ({
    episodeNo: i + 1,
    title,
    synopsis,
  }));
  state.characters.push(
    {
      id: 406,
      projectId: 304,
      name: "Mia Laurent",
      description: "Reluctant heir of a midnight bakery",
      gender: "female",
      age: "youth",
      voiceId: null,
      imageStatus: "none",
      imageUrl: "",
      role: "protagonist",
    },
    {
      id: 407,
      projectId: 304,
      name: "Theo Marsh",
      description: "Food critic who believes nothing",
      gender: "male",
      age: "adult",
      voiceId: null,
      imageStatus: "none",
      imageUrl: "",
    },
    {
      id: 408,
      projectId: 304,
      name: "Grandma Rose",
      description: "Appears only in the smell of cinnamon",
      gender: "female",
      age: "senior",
      voiceId: null,
      imageStatus: "none",
      imageUrl: "",
    },
  );

  // An outline still being written: ready after a few reads.
  const gull = project(305);
  gull.status = "outline_generating";
  schedule(state, 305, [
    {
      afterReads: 3,
      apply: (st, p) => {
        p.title = "The Keeper and the Gull";
        p.synopsis =
          "A lonely lighthouse keeper repairs a robot gull that teaches him to leave the shore.";
        p.outline = gullOutline.map(([title, synopsis], i) => ({
          episodeNo: i + 1,
          title,
          synopsis,
        }));
        p.episodeCount = gullOutline.length;
        st.characters.push(
          {
            id: 409,
            projectId: 305,
            name: "Ansel",
            description: "Lighthouse keeper who talks to the radio",
            gender: "male",
            age: "senior",
            voiceId: null,
            imageStatus: "none",
            imageUrl: "",
            role: "protagonist",
          },
          {
            id: 410,
            projectId: 305,
            name: "Gull-7",
            description: "A curious robot gull with a cracked wing",
            gender: "neutral",
            age: "teen",
            voiceId: null,
            imageStatus: "none",
            imageUrl: "",
          },
        );
        p.status = "outline_ready";
      },
    },
  ]);
}

module.exports = { seedStudio };
