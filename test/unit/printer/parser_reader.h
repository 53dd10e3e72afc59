// The system's own SMT-LIB parser as a reader of printed text: what it reads
// is printed again, so that print -> parse -> print can be compared.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "node/node.h"
#include "node/node_manager.h"
#include "vorlanix/parser.h"

namespace vorx::test {

/**
 * Parses a script (without running its checks) and prints the solver's
 * assertions as a script again, with or without let-binding. Sets `error`
 * and returns false if the parser refuses the text.
 */
bool reprint_script(const std::string& script, bool letify, std::string& result,
                    std::string& error);

/**
 * The term as the public term constructor builds it: that turns a distinct
 * of more than two terms into the conjunction of the pairwise ones.
 */
Node as_built(NodeManager& nm, const Node& root);

/**
 * `again` is `text` read back by the system's parser and printed again
 * (`reprint`), and must equal it. The public term constructor turns a
 * distinct of more than two terms into pairwise ones (see as_built): after
 * that the names of lets and definitions, given in the order of the terms'
 * creation, may differ, and the pairwise distincts share their arguments.
 * An argument that holds a binder is then printed twice and reads back as
 * two terms, each binder with variables of its own; so a text with distinct
 * settles by the third print, the second or third read.
 */
template <class Reprint>
void
check_fixpoint(const std::string& text, const std::string& again,
               Reprint reprint)
{
  if (text.find("(distinct ") == std::string::npos)
  {
    EXPECT_EQ(again, text);
    return;
  }
  std::string third, fourth, error;
  ASSERT_TRUE(reprint(again, third, error)) << error << "\n" << again;
  if (third == again) return;
  ASSERT_TRUE(reprint(third, fourth, error)) << error << "\n" << third;
  EXPECT_EQ(fourth, third) << "no fixpoint\n" << text;
}

/** Terms read over one set of declarations and printed again. */
class TermReprinter
{
 public:
  /** Parses the declarations as a script. */
  explicit TermReprinter(const std::string& declarations);

  /** Sets `error` and returns false if the parser refuses the term. */
  bool reprint(const std::string& term, bool letify, std::string& result,
               std::string& error);

 private:
  vorlanix::TermManager d_tm;
  vorlanix::Options d_options;
  std::stringstream d_answers;
  vorlanix::parser::Parser d_parser{d_tm, d_options, "smt2", &d_answers};
};

}  // namespace vorx::test
