"use strict";
// A cast library member as the service lists it, with the defaults of a new one.

function castMember(fields) {
  return {
    description: "",
    gender: "female",
    age: "adult",
    imageStatus: "done",
    archived: false,
    redrawCount: 0,
    episodeCount: 0,
    projectCount: 0,
    latestCoverUrl: null,
    ...fields,
  };
}

module.exports = { castMember };
