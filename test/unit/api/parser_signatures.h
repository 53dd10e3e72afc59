// The signature texts that the parser front end's refusals quote.
#pragma once

namespace vorlanix::test {

constexpr const char* s_sig_parse =
    "void vorlanix::parser::Parser::parse(const string&, bool, bool)";
constexpr const char* s_sig_parse_stream =
    "void vorlanix::parser::Parser::parse(const string&, std::istream&, "
    "bool)";
constexpr const char* s_sig_parse_term =
    "vorlanix::Term vorlanix::parser::Parser::parse_term(const string&)";
constexpr const char* s_sig_parse_sort =
    "vorlanix::Sort vorlanix::parser::Parser::parse_sort(const string&)";

}  // namespace vorlanix::test
