"use strict";
// The figures the service quoted: a request that follows a quote is charged
// the figure quoted for it, not what the catalogue says at the time it starts.
// A quote holds for the same user, the same request and the same work (the
// key names it); a new quote replaces it.

function quotesOf(state) {
  if (!state.quotes) Object.defineProperty(state, "quotes", { value: new Map() });
  return state.quotes;
}

/** Keeps what was quoted to this user for the request named by `key`; answers the figure. */
function rememberQuote(state, userId, key, amount) {
  quotesOf(state).set(`${userId}:${key}`, amount);
  return amount;
}

/** The figure quoted for the request; `fallback` when none was quoted. */
function quotedPrice(state, userId, key, fallback) {
  const quotes = quotesOf(state);
  const id = `${userId}:${key}`;
  return quotes.has(id) ? quotes.get(id) : fallback;
}

module.exports = { rememberQuote, quotedPrice };
