/*
 * Checks the order of the injected scripts, the names they must contain, and that their hash
 * sources match them one for one.
 */
#include "shell/injected_scripts.h"

#include <gtest/gtest.h>

#include "shell/asset_protocol.h"

namespace sorvanta {
namespace {

TEST(InjectedScripts, BridgeComesFirstAndUsesTheRegisteredHandler) {
  ASSERT_EQ(injected_scripts().size(), 2u);
  EXPECT_EQ(injected_scripts()[0], bridge_script());
  EXPECT_EQ(injected_scripts()[1], link_interception_script());
  EXPECT_NE(bridge_script().find("messageHandlers." + std::string(kIpcHandlerName)),
            std::string_view::npos);
  EXPECT_NE(bridge_script().find("__SORVANTA_SHELL_RECEIVE__"), std::string_view::npos);
  EXPECT_NE(link_interception_script().find("plugin:opener|open_url"), std::string_view::npos);
}

TEST(InjectedScripts, OneHashSourcePerScriptInOrder) {
  const std::vector<std::string> hashes = injected_script_hashes();
  ASSERT_EQ(hashes.size(), injected_scripts().size());
  for (std::size_t i = 0; i < hashes.size(); ++i) {
    // The opening quote and "sha256-" take 8 characters, the base64 of a 32-byte digest 44 and the
    // closing quote 1, which makes 53.
    EXPECT_EQ(hashes[i].size(), 53u) << hashes[i];
    EXPECT_TRUE(hashes[i].starts_with("'sha256-")) << hashes[i];
    // 32 bytes are ten groups of three and two left over, so the base64 ends in a single '='.
    EXPECT_TRUE(hashes[i].ends_with("='")) << hashes[i];
    EXPECT_EQ(hashes[i], script_hash_source(injected_scripts()[i]));
  }
  EXPECT_NE(hashes[0], hashes[1]);
}

}  // namespace
}  // namespace sorvanta
