"use strict";
// The shared in-memory state of the fake service. Route modules add their own
// collections through seed functions; `reset` rebuilds everything from them,
// then lays the demo's data over them when asked.
const crypto = require("node:crypto");
const { seedDemo } = require("../demo");
const { restoreInto } = require("./persistence");

function baseState() {
  return {
    nextId: 5000,
    users: [
      {
        id: 1001,
        nickname: "Mira Chen",
        email: "demo@sorvanta.test",
        phone: "13800138000",
        avatar: "",
        credits: 1280,
        memberLevel: "pro",
        appleBound: false,
      },
      // An account below Pro: free redraws run out, restyles and the prompt lab are closed.
      {
        id: 1002,
        nickname: "Leo Park",
        email: "free@sorvanta.test",
        phone: "13800138002",
        avatar: "",
        credits: 300,
        memberLevel: "free",
        appleBound: false,
      },
    ],
    // bearer token -> user id
    sessions: new Map(),
    // "email:<address>" / "phone:<digits>" -> last code sent
    codes: new Map(),
    projects: [],
    characters: [],
    episodes: [],
    deletedProjects: [],
  };
}

/** A fresh state: the route modules' empty lists, then the saved records or the demo's data. */
function createState(seeds, demo, saved = null) {
  const state = baseState();
  state.demo = demo;
  state.newId = () => ++state.nextId;
  state.newToken = () => crypto.randomBytes(24).toString("hex");
  state.userById = (id) => state.users.find((u) => u.id === id);
  state.signIn = (userId) => {
    const token = state.newToken();
    state.sessions.set(token, userId);
    return token;
  };
  for (const seed of seeds) seed(state, { demo });
  if (saved) restoreInto(state, saved);
  else if (demo) seedDemo(state);
  return state;
}

module.exports = { createState };
