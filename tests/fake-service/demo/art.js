"use strict";
// Pictures for the demo: small SVG scenes (covers and storyboard frames) and
// portraits, drawn from a palette and a motif so that every project looks like
// itself. Served from the object-storage host like real results.

const palettes = {
  night: { sky: ["#0d1b3a", "#3b2d5c"], glow: "#ffd27a", ground: "#090d1a", accent: "#ff8a5b" },
  dawn: { sky: ["#f6c08f", "#7a8fc7"], glow: "#fff1c9", ground: "#2f3b2a", accent: "#c8553d" },
  jade: { sky: ["#cfe8d5", "#5f9e86"], glow: "#fffbe6", ground: "#2d5443", accent: "#d9483b" },
  rain: { sky: ["#3c4a5c", "#8a9bb0"], glow: "#e9f1ff", ground: "#1c232d", accent: "#f2c14e" },
  ember: { sky: ["#2a1220", "#a2452f"], glow: "#ffcf70", ground: "#170a10", accent: "#ffe2a8" },
};

function size(ratio) {
  return ratio === "16:9" ? [960, 540] : [540, 960];
}

function motifShapes(motif, w, h, p) {
  const base = Math.round(h * 0.72);
  switch (motif) {
    case "train":
      return [
        `<rect x="0" y="${base}" width="${w}" height="${h - base}" fill="${p.ground}"/>`,
        `<rect x="${w * 0.08}" y="${base - h * 0.12}" width="${w * 0.84}" height="${h * 0.1}" rx="${h * 0.02}" fill="#1a2440"/>`,
        ...[0.15, 0.3, 0.45, 0.6, 0.75].map(
          (x) =>
            `<rect x="${w * x}" y="${base - h * 0.1}" width="${w * 0.1}" height="${h * 0.04}" fill="${p.glow}" opacity=".85"/>`,
        ),
        `<rect x="0" y="${base}" width="${w}" height="${h * 0.01}" fill="${p.accent}" opacity=".6"/>`,
      ];
    case "hills":
      return [
        `<path d="M0 ${base} Q ${w * 0.25} ${base - h * 0.18} ${w * 0.5} ${base} T ${w} ${base - h * 0.05} V ${h} H 0 Z" fill="${p.ground}" opacity=".75"/>`,
        `<path d="M0 ${base + h * 0.08} Q ${w * 0.35} ${base - h * 0.08} ${w * 0.7} ${base + h * 0.06} T ${w} ${base + h * 0.02} V ${h} H 0 Z" fill="${p.ground}"/>`,
        ...[0.2, 0.5, 0.8].map(
          (x) =>
            `<circle cx="${w * x}" cy="${base - h * 0.02}" r="${h * 0.012}" fill="${p.accent}"/>`,
        ),
      ];
    case "rain":
      return [
        `<rect x="0" y="${base}" width="${w}" height="${h - base}" fill="${p.ground}"/>`,
        ...Array.from({ length: 26 }, (_, i) => {
          const x = ((i * 97) % 100) / 100;
          const y = ((i * 53) % 70) / 100;
          return `<line x1="${w * x}" y1="${h * y}" x2="${w * x - 8}" y2="${h * y + 40}" stroke="${p.glow}" stroke-width="2" opacity=".35"/>`;
        }),
        `<path d="M${w * 0.42} ${base - h * 0.1} a ${w * 0.1} ${h * 0.05} 0 0 1 ${w * 0.2} 0 Z" fill="${p.accent}"/>`,
        `<rect x="${w * 0.515}" y="${base - h * 0.1}" width="3" height="${h * 0.1}" fill="${p.accent}"/>`,
      ];
    case "bakery":
      return [
        `<rect x="0" y="${base}" width="${w}" height="${h - base}" fill="${p.ground}"/>`,
        `<rect x="${w * 0.2}" y="${base - h * 0.3}" width="${w * 0.6}" height="${h * 0.3}" fill="#2b1a14"/>`,
        `<rect x="${w * 0.28}" y="${base - h * 0.22}" width="${w * 0.44}" height="${h * 0.14}" fill="${p.glow}" opacity=".9"/>`,
        `<path d="M${w * 0.16} ${base - h * 0.3} h ${w * 0.68} l -${w * 0.06} -${h * 0.05} h -${w * 0.56} Z" fill="${p.accent}"/>`,
      ];
    default:
      return [
        `<rect x="0" y="${base}" width="${w}" height="${h - base}" fill="${p.ground}"/>`,
        `<path d="M0 ${base} h ${w} v ${h * 0.03} h -${w} Z" fill="${p.accent}" opacity=".5"/>`,
        ...[0.22, 0.58, 0.8].map(
          (x, i) =>
            `<path d="M${w * x} ${base} l ${w * 0.03} -${h * (0.05 + i * 0.02)} l ${w * 0.03} ${h * (0.05 + i * 0.02)} Z" fill="${p.glow}" opacity=".7"/>`,
        ),
      ];
  }
}

/** A scene: a sky, a light and the motif's silhouettes. `seed` moves the light. */
function scene({ palette = "night", motif = "harbor", ratio = "9:16", seed = 0 }) {
  const p = palettes[palette] || palettes.night;
  const [w, h] = size(ratio);
  const cx = w * (0.25 + ((seed * 37) % 50) / 100);
  const cy = h * (0.2 + ((seed * 17) % 20) / 100);
  return [
    `<svg xmlns="http://www.w3.org/2000/svg" width="${w}" height="${h}" viewBox="0 0 ${w} ${h}">`,
    `<defs><linearGradient id="s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${p.sky[0]}"/><stop offset="1" stop-color="${p.sky[1]}"/></linearGradient>`,
    `<radialGradient id="g"><stop offset="0" stop-color="${p.glow}"/><stop offset="1" stop-color="${p.glow}" stop-opacity="0"/></radialGradient></defs>`,
    `<rect width="${w}" height="${h}" fill="url(#s)"/>`,
    `<circle cx="${cx}" cy="${cy}" r="${Math.min(w, h) * 0.3}" fill="url(#g)" opacity=".55"/>`,
    `<circle cx="${cx}" cy="${cy}" r="${Math.min(w, h) * 0.06}" fill="${p.glow}"/>`,
    ...motifShapes(motif, w, h, p),
    "</svg>",
  ].join("");
}

/** A head-and-shoulders portrait on a soft background. */
function portrait({ palette = "dawn", hair = "#2a1a14", skin = "#e2b48f", coat = "#34455e" }) {
  const p = palettes[palette] || palettes.dawn;
  return [
    `<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">`,
    `<defs><linearGradient id="b" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="${p.sky[0]}"/><stop offset="1" stop-color="${p.sky[1]}"/></linearGradient></defs>`,
    `<rect width="512" height="512" fill="url(#b)"/>`,
    `<path d="M96 512 C 110 400 180 360 256 360 C 332 360 402 400 416 512 Z" fill="${coat}"/>`,
    `<rect x="226" y="300" width="60" height="70" rx="20" fill="${skin}"/>`,
    `<ellipse cx="256" cy="236" rx="92" ry="108" fill="${skin}"/>`,
    `<path d="M160 230 C 160 140 210 110 256 110 C 320 110 356 150 352 232 C 340 180 300 160 256 164 C 210 166 176 190 160 230 Z" fill="${hair}"/>`,
    `<circle cx="222" cy="246" r="7" fill="#1b1b1b"/><circle cx="290" cy="246" r="7" fill="#1b1b1b"/>`,
    `<path d="M232 296 Q 256 310 280 296" stroke="#8a4b3a" stroke-width="5" fill="none" stroke-linecap="round"/>`,
    "</svg>",
  ].join("");
}

/** Stores a picture with the file routes and answers its https address. */
function storeSvg(state, name, svg) {
  return state.storeFile(name, "image/svg+xml", Buffer.from(svg));
}

module.exports = { scene, portrait, storeSvg };
