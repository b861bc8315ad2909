"use strict";

const MEMBER_LEVELS = { free: 0, member: 1, plus: 2, pro: 3 };

// The user record as the service reports it (get_user_info and sign-in replies).
/** @returns {import("./records").PublicUser} */
function publicUser(user) {
  return {
    id: user.id,
    account: user.credits,
    extra_account: user.extraCredits || 0,
    nick_name: user.nickname,
    gender: Number.isInteger(user.gender) ? user.gender : 2,
    email: user.email || "",
    phone: user.phone || "",
    avatar: user.avatar || "",
    member_level: tierOf(user),
    app_account_status: user.willDeleteAt ? "pending_deletion" : "normal",
    app_will_delete_at: user.willDeleteAt || null,
  };
}

/** The membership tier number of an account: 0 free, 1 member, 2 Plus, 3 Pro. */
const tierOf = (user) => MEMBER_LEVELS[user.memberLevel] || 0;

module.exports = { publicUser, tierOf, MEMBER_LEVELS };
