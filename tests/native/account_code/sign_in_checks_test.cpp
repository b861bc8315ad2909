/*
 * Checks the three input rules of the sign-in form: email address, mainland phone number and
 * verification code. Each table pairs a typed input with its normalised form or with a refusal,
 * and expect_cases runs the table through one check function. The non-ASCII rows pin down Unicode
 * trimming and lower-casing.
 */
#include "account/sign_in_checks.h"

#include <gtest/gtest.h>

#include <string>

namespace sorvanta {
namespace {

struct CheckCase {
  std::string input;
  std::string expected;  // empty: refused
};

// An assertion that fails leaves this function, so the remaining rows of that table are not run.
void expect_cases(Outcome<std::string> (*check)(std::string_view), const char* refusal,
                  std::initializer_list<CheckCase> cases) {
  for (const CheckCase& c : cases) {
    Outcome<std::string> out = check(c.input);
    if (c.expected.empty()) {
      ASSERT_FALSE(out.ok()) << c.input << " -> " << *out;
      EXPECT_EQ(out.error(), refusal);
    } else {
      ASSERT_TRUE(out.ok()) << c.input;
      EXPECT_EQ(*out, c.expected) << c.input;
    }
  }
}

// Needs n of at least 2, as n - 2 would wrap below that. For 11 it gives nine "d" and ".c".
std::string domain_of_length(std::size_t n) { return std::string(n - 2, 'd') + ".c"; }

TEST(CheckEmail, Table) {
  const std::string local_242(242, 'a');  // 242 + "@" + 11 = 254
  // The domain needs a dot but may be as bare as "a@.". The limit of 254 counts bytes after
  // lower-casing: the row of 120 letters would fit as typed, and also if code points were counted.
  expect_cases(
      check_email, "Enter a valid email address",
      {
          {"  Mira.Chen@Example.COM \t", "mira.chen@example.com"},
          {"a@b.c", "a@b.c"},
          {"a@.", "a@."},
          {"a@b.", "a@b."},
          {"a@.b", "a@.b"},
          {"a@b..c", "a@b..c"},
          {"\"q,u\"@b.c", "\"q,u\"@b.c"},
          {"\xE3\x80\x80ÄÖ@ÜBER.DE\xC2\xA0", "äö@über.de"},  // ideographic space, NBSP trimmed
          {"ΟΔΟΣ@X.GR", "οδος@x.gr"},  // final sigma: σ inside, ς at the end
          {"ΣΑΣ@X.GR", "σας@x.gr"},
          {"İ@x.tr", "i̇@x.tr"},  // full mapping: i + combining dot
          {local_242 + "@" + domain_of_length(11), local_242 + "@" + domain_of_length(11)},
          {local_242 + "@" + domain_of_length(12), ""},
          // 120 x "İ" (2 bytes each) lower-case to 3 bytes each: 245 typed, 365 after.
          {[] {
             std::string s;
             for (int i = 0; i < 120; ++i) s += "İ";
             return s + "@x.tr";
           }(),
           ""},
          {"@b.c", ""},
          {"a@", ""},
          {"a@bc", ""},
          {"a@@b.c", ""},
          {"a@b@c.d", ""},
          {"a b@c.d", ""},
          {"a@b\xC2\xA0.c", ""},      // NBSP inside
          {"a@b\xE2\x80\x83.c", ""},  // em space inside
          {"", ""},
          {"   ", ""},
      });
}

TEST(CheckMainlandPhone, Table) {
  // Eleven ASCII digits are needed, and a second digit of 0, 1 or 2 is refused. The prefix is
  // removed only as "+86" directly before the number, so "8613800138000" stays too long.
  expect_cases(check_mainland_phone, "Enter a valid mainland China phone number",
               {
                   {"+8613800138000", "13800138000"},
                   {" 13800138000\xE2\x80\xA8", "13800138000"},
                   {"19912345678", "19912345678"},
                   {"13912345678", "13912345678"},
                   {"10012345678", ""},
                   {"11012345678", ""},
                   {"12012345678", ""},
                   {"1380013800", ""},
                   {"138001380001", ""},
                   {"+86 13800138000", ""},
                   {"8613800138000", ""},
                   {"008613800138000", ""},
                   {"138-0013-8000", ""},
                   {"1380013800a", ""},
                   {"１3800138000", ""},  // full-width digit
                   {"+86", ""},
                   {"", ""},
               });
}

TEST(CheckVerificationCode, Table) {
  // Accepts 4 to 12 ASCII digits after trimming; digits of other scripts are refused, not
  // converted.
  expect_cases(check_verification_code, "Enter a valid verification code",
               {
                   {"0000", "0000"},
                   {"123456789012", "123456789012"},
                   {"\t 012345 \n", "012345"},
                   {"123", ""},
                   {"1234567890123", ""},
                   {"12a456", ""},
                   {"12 456", ""},
                   {"١٢٣٤", ""},  // Arabic-Indic digits
                   {"１２３４", ""},
                   {"", ""},
               });
}

}  // namespace
}  // namespace sorvanta
