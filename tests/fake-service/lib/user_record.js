"use strict";

// The user record as the service reports it (get_user_info and sign-in replies).
function publicUser(user) {
  return {
    id: user.id,
    account: user.credits,
    extra_account: user.extraCredits || 0,
    nick_name: user.nickname,
    gender: 0,
    email: user.email || "",
    phone: user.phone || "",
    avatar: user.avatar || "",
    member_level: user.memberLevel === "member" ? 1 : 0,
    app_account_status: "normal",
    app_will_delete_at: null,
  };
}

module.exports = { publicUser };
