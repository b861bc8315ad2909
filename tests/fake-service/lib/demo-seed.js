"use strict";
// Believable demo data: projects in several stages with episodes, shots and
// characters. Screen modules read and extend these collections.

const day = (n) => new Date(Date.UTC(2026, 11, 16 - n, 9, 30)).toISOString();

function project(id, title, status, extra) {
  return {
    id,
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

function demoEpisodes() {
  const out = [];
  let shot = 9000;
  for (let k = 1; k <= 3; k++) {
    out.push({
      id: 700 + k,
      projectId: 301,
      episodeNo: k,
      title: ["The Letter", "Platform Nine", "Harbor Lights"][k - 1],
      synopsis: "Wen follows the trail of the vanished passenger.",
      status: "done",
      step: 4,
      stepState: "done",
      stepProgress: { done: 6, total: 6 },
      assembledDurationSec: 58,
      contentDirty: false,
      assembledVideoUrl: "",
      assemblyStatus: "done",
      storyboards: Array.from({ length: 6 }, (_, i) => ({
        id: ++shot,
        episodeId: 700 + k,
        boardNo: i + 1,
        scene: [
          "Station, night",
          "Train car",
          "Platform",
          "Rainy street",
          "Lantern shop",
          "Harbor",
        ][i],
        videoDesc: "Slow push-in on the conductor reading the letter.",
        dialogueLines: [{ speaker: "Wen Li", text: "Who were you waiting for?" }],
        durationSec: 5,
        imageStatus: "done",
        videoStatus: "done",
        imageUrl: "",
        videoUrl: "",
        starred: i === 0,
      })),
    });
  }
  return out;
}

function seedDemo(state, { demo }) {
  state.projects = demo ? demoProjects() : [];
  state.characters = demo ? demoCharacters() : [];
  state.episodes = demo ? demoEpisodes() : [];
}

module.exports = { seedDemo, project };
