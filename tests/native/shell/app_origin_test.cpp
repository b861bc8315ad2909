/*
 * Checks how addresses are sorted against the app's own origin. main_frame_navigation() chooses
 * between loading an address, opening it externally and refusing it, while is_app_page() answers
 * the narrower question of whether a page belongs to the app.
 */
#include "shell/app_origin.h"

#include <gtest/gtest.h>

namespace sorvanta {
namespace {

constexpr std::string_view kOrigin = "sorvanta://localhost";

struct NavigationCase {
  const char* uri;
  NavigationVerdict verdict;
};

TEST(AppOrigin, MainFrameStaysOnTheAppOrigin) {
  const NavigationCase cases[] = {
      {"sorvanta://localhost", NavigationVerdict::Load},
      {"sorvanta://localhost/", NavigationVerdict::Load},
      {"sorvanta://localhost/index.html?x=1#y", NavigationVerdict::Load},
      {"sorvanta://localhost/projects/12", NavigationVerdict::Load},
      {"about:blank", NavigationVerdict::Load},
      {"https://sorvanta.test/pricing", NavigationVerdict::OpenExternally},
      {"http://example.test/", NavigationVerdict::OpenExternally},
      {"sorvanta://localhost.evil.test/", NavigationVerdict::Refuse},
      {"sorvanta://localhost:8080/", NavigationVerdict::Refuse},
      {"sorvanta://localhost@evil.test/", NavigationVerdict::Refuse},
      {"file:///etc/passwd", NavigationVerdict::Refuse},
      {"data:text/html,<p>x</p>", NavigationVerdict::Refuse},
      {"javascript:alert(1)", NavigationVerdict::Refuse},
      {"mailto:a@b.test", NavigationVerdict::Refuse},
  };
  for (const NavigationCase& c : cases) {
    EXPECT_EQ(main_frame_navigation(c.uri, kOrigin), c.verdict) << c.uri;
  }
}

TEST(AppOrigin, OnlyTheAppsOwnPagesMayCallCommands) {
  EXPECT_TRUE(is_app_page("sorvanta://localhost/index.html", kOrigin));
  EXPECT_TRUE(is_app_page("sorvanta://localhost", kOrigin));
  EXPECT_FALSE(is_app_page("sorvanta://localhostx/", kOrigin));
  EXPECT_FALSE(is_app_page("https://localhost/", kOrigin));
  // The main frame may load about:blank, yet it does not count as an app page.
  EXPECT_FALSE(is_app_page("about:blank", kOrigin));
  EXPECT_FALSE(is_app_page("", kOrigin));
  // An empty origin matches no page, although every address begins with the empty string.
  EXPECT_FALSE(is_app_page("sorvanta://localhost/", ""));
}

}  // namespace
}  // namespace sorvanta
