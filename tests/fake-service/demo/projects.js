"use strict";
// Believable demo data: projects in several stages with episodes, shots and
// characters. Screen modules read and extend these collections.

const { DEMO_USER } = require("./account");

const day = (n) => new Date(Date.UTC(2026, 11, 16 - n, 9, 30)).toISOString();

function project(id, title, status, extra) {
  return {
    id,
    userId: DEMO_USER,
    title,
    synopsis: "",
    inputText: "",
    status,
    storyFormat: "serial",
    episodeCount: 3,
    videoRatio: "9:16",
    artStyle: "cinematic",
    updatedAt: day(id % 7),
    coverUrl: "",
    workflow: "step",
    canAddEpisode: status === "completed",
    collectionId: null,
    lang: "en",
    recommendedTone: "warm",
    tone: "warm",
    videoDuration: 5,
    videoAudio: true,
    videoProvider: "standard",
    videoResolution: "720p",
    outline: [],
    errorMessage: "",
    ...extra,
  };
}

function demoProjects() {
  return [
    project(301, "The Last Train to Harbor City", "completed", {
      synopsis:
        "A night conductor finds a letter addressed to a passenger who vanished twenty years ago.",
      episodeCount: 3,
    }),
    project(302, "Lanterns Over Jade Hill", "images_generating", {
      synopsis: "Two rival tea families must share one harvest after a landslide.",
      artStyle: "watercolor",
      videoRatio: "16:9",
    }),
    project(303, "Rain Check", "script_ready", {
      synopsis: "A weather app engineer keeps getting forecasts about her own future.",
      storyFormat: "standalone",
      episodeCount: 1,
    }),
    project(304, "Paper Moon Bakery", "outline_ready", {
      synopsis: "A bakery that only opens at midnight serves pastries that recall lost memories.",
      episodeCount: 5,
    }),
    project(305, "Untitled idea", "draft", {
      inputText: "A lighthouse keeper adopts a robot gull.",
      episodeCount: 0,
    }),
    project(306, "Night Shift", "completed", {
      synopsis: "A hospital night nurse keeps a notebook of every patient's last wish.",
      episodeCount: 2,
      updatedAt: day(5),
    }),
  ];
}

// Dramas in the bin: restorable for 30 days after `deletedAt`.
function demoDeletedProjects() {
  return [
    {
      ...project(307, "Midnight Radio", "completed", {
        synopsis: "A late-night DJ takes a call from a listener who sounds exactly like her.",
        episodeCount: 2,
      }),
      deletedAt: day(4),
    },
  ];
}

function demoCharacters() {
  return [
    {
      id: 401,
      projectId: 301,
      name: "Wen Li",
      description: "Night conductor, quiet and precise",
      gender: "female",
      age: "adult",
      voiceId: "gentle_soft",
      imageStatus: "done",
      imageUrl: "",
      role: "protagonist",
    },
    {
      id: 402,
      projectId: 301,
      name: "Old Jonah",
      description: "Retired station master",
      gender: "male",
      age: "senior",
      voiceId: "deep_magnetic",
      imageStatus: "done",
      imageUrl: "",
    },
    {
      id: 403,
      projectId: 302,
      name: "Lan Yue",
      description: "Heir of the Yue tea house",
      gender: "female",
      age: "youth",
      voiceId: "bright_clear",
      imageStatus: "pending",
      imageUrl: "",
    },
  ];
}

const harborScenes = [
  "Station, night",
  "Train car",
  "Platform",
  "Rainy street",
  "Lantern shop",
  "Harbor",
];

/** A finished drama's episodes: written, every shot filmed, assembled. */
function finishedEpisodes(projectId, firstId, titles, scenes, line, firstShot) {
  let shot = firstShot;
  return titles.map((title, k) => ({
    id: firstId + k,
    projectId,
    episodeNo: k + 1,
    title,
    synopsis: `${title}: ${line.text}`,
    content: `EPISODE ${k + 1}. ${title.toUpperCase()}\n\n${line.speaker}: ${line.text}`,
    status: "done",
    step: 4,
    stepState: "done",
    stepProgress: { done: scenes.length, total: scenes.length },
    assembledDurationSec: scenes.length * 5,
    contentDirty: false,
    assembledVideoUrl: "",
    assemblyStatus: "done",
    storyboards: scenes.map((scene, i) => ({
      id: ++shot,
      episodeId: firstId + k,
      boardNo: i + 1,
      scene,
      videoDesc: `${scene}, slow push-in.`,
      // The script's one line is spoken in the second shot.
      dialogueLines: i === 1 ? [line] : [],
      durationSec: 5,
      imageStatus: "done",
      videoStatus: "done",
      imageUrl: "",
      videoUrl: "",
      starred: i === 0,
    })),
  }));
}

function demoEpisodes() {
  const harbor = finishedEpisodes(
    301,
    701,
    ["The Letter", "Platform Nine", "Harbor Lights"],
    harborScenes,
    { speaker: "Wen Li", text: "Who were you waiting for?" },
    9000,
  );
  for (const episode of harbor) {
    episode.synopsis = "Wen follows the trail of the vanished passenger.";
    for (const board of episode.storyboards)
      board.videoDesc = "Slow push-in on the conductor reading the letter.";
  }
  return [
    ...harbor,
    ...finishedEpisodes(
      306,
      781,
      ["The Notebook", "Last Wish"],
      ["Ward corridor", "Nurses' station", "Window bed", "Rooftop at dawn"],
      { speaker: "Nurse Hana", text: "Tell me the one thing you still want to see." },
      9700,
    ),
    ...finishedEpisodes(
      307,
      791,
      ["On Air", "The Caller"],
      ["Studio booth", "Empty street", "Phone box", "Studio at dawn"],
      { speaker: "DJ Rosa", text: "You're on the air. Who am I speaking to?" },
      9800,
    ),
  ];
}

function seedProjects(state) {
  state.projects.push(...demoProjects());
  state.characters.push(...demoCharacters());
  state.episodes.push(...demoEpisodes());
  state.deletedProjects.push(...demoDeletedProjects());
}

module.exports = { seedProjects, project };
