"use strict";
// A user's points: the account and the extra credits, spent in that order.

function balanceOf(user) {
  return (user.credits || 0) + (user.extraCredits || 0);
}

/** Takes the price from the balance; false (and nothing taken) when it does not cover it. */
function charge(user, price) {
  if (balanceOf(user) < price) return false;
  const fromAccount = Math.min(price, Math.max(0, user.credits || 0));
  user.credits = (user.credits || 0) - fromAccount;
  user.extraCredits = (user.extraCredits || 0) - (price - fromAccount);
  return true;
}

module.exports = { balanceOf, charge };
