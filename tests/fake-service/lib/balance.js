"use strict";
// A user's points: the account and the extra credits, spent in that order.
// Every charge, refund and reward lands in the user's credits ledger as it
// happens, with the same amount.
const { ledgerNote } = require("./ledger-texts");

const SPENT = 2;
const EARNED = 1;

function balanceOf(user) {
  return (user.credits || 0) + (user.extraCredits || 0);
}

/**
 * What a ledger row was for: `kind` (a row name of lib/ledger-texts.js), `subject` (the
 * project's title, the clip's prompt…) and the language it is named in.
 * @typedef {{ kind: string, subject?: string, lang?: string }} LedgerItem
 */

function addRow(state, user, action, amount, item) {
  state.pointsHistory.push({
    userId: user.id,
    id: state.newId(),
    createdAt: new Date().toISOString(),
    action,
    amount,
    kind: item.kind,
    subject: item.subject ?? "",
    lang: item.lang,
  });
}

/**
 * Takes the price from the balance and writes the ledger row; false (and nothing taken)
 * when the balance does not cover it.
 * @param {LedgerItem} item
 */
function charge(state, user, price, item) {
  if (balanceOf(user) < price) return false;
  const fromAccount = Math.min(price, Math.max(0, user.credits || 0));
  user.credits = (user.credits || 0) - fromAccount;
  user.extraCredits = (user.extraCredits || 0) - (price - fromAccount);
  if (price > 0) addRow(state, user, SPENT, price, item);
  return true;
}

/**
 * Gives points back or adds them (a refund, a reward), with its ledger row.
 * @param {LedgerItem} item
 */
function credit(state, user, amount, item) {
  user.credits = (user.credits || 0) + amount;
  if (amount > 0) addRow(state, user, EARNED, amount, item);
}

/**
 * Refunds a charge: the same amount back, named after what it paid for.
 * @param {LedgerItem} item what the refunded charge was for
 */
function refund(state, user, amount, item) {
  credit(state, user, amount, {
    kind: "refund",
    subject: ledgerNote(item.kind, item.subject, item.lang),
    lang: item.lang,
  });
}

module.exports = { balanceOf, charge, credit, refund };
