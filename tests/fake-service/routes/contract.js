"use strict";
// Read routes that work without a session (templates feed and friends) get
// their data from the screens' modules; these stand-ins answer until then
// and give the relay tests public and private routes to call.

module.exports = (service) => {
  service.seed((state) => {
    state.templates = state.templates || [];
  });
  const publicList = (ctx) =>
    ctx.ok({
      list: ctx.state.templates,
      pagination: { page: 1, total: ctx.state.templates.length },
    });
  service.route("GET", "/v1/tobrel/drama/template-feed", publicList, { auth: false });
};
