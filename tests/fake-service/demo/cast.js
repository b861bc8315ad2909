"use strict";
// The service's built-in cast members, offered to every account, and the demo
// accounts' own characters.
const { castMember: character } = require("../lib/cast-member");
const { pictureUrl } = require("../routes/pictures");

const portrait = (style) => pictureUrl(`style-${style}-human.jpg`);

function systemCast() {
  return [
    character({
      id: 601,
      name: "Detective Lin Shu",
      kind: "human",
      source: "system",
      description: "Sharp-eyed inspector who never lets a cold case rest.",
      age: "mid",
      imageUrl: portrait("realistic"),
    }),
    character({
      id: 602,
      name: "Aria Vale",
      kind: "human",
      source: "system",
      description: "Runaway heiress with a talent for disguises.",
      age: "youth",
      imageUrl: portrait("anime"),
    }),
    character({
      id: 603,
      name: "Captain Hale",
      kind: "human",
      source: "system",
      gender: "male",
      description: "Weathered ferry captain who knows every secret of the harbour.",
      age: "senior",
      imageUrl: portrait("cgi3d"),
    }),
  ];
}

function demoCast() {
  return [
    character({
      id: 611,
      name: "Mira",
      kind: "human",
      source: "persona",
      description: "Me, as a film-noir lead: trench coat, calm voice.",
      imageUrl: portrait("photoreal"),
      projectCount: 2,
      episodeCount: 4,
    }),
    character({
      id: 612,
      name: "Biscuit",
      kind: "pet",
      source: "upload",
      gender: undefined,
      description: "A corgi with opinions about breakfast.",
      imageUrl: portrait("storybook"),
      projectCount: 1,
      episodeCount: 2,
    }),
  ];
}

/** The free account's own lead, whose two free portrait redraws are used up. */
function freeCast() {
  return [
    character({
      id: 621,
      name: "Leo",
      kind: "human",
      source: "persona",
      gender: "male",
      description: "Me, as a detective who never sleeps.",
      imageUrl: portrait("webtoon"),
      redrawCount: 2,
    }),
  ];
}

module.exports = { systemCast, demoCast, freeCast };
