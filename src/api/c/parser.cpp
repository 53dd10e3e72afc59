// Parsers for SMT-LIB v2 and BTOR2. A failure of the input is not an abort:
// the parse functions keep its message and hand it back through an
// out-parameter.
#include <exception>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "api/c/abort_stream.h"
#include "api/c/frame.h"
#include "api/c/options.h"
#include "api/c/solver.h"
#include "api/c/term_manager.h"
#include "vorlanix/output.h"
#include "vorlanix/parser.h"

using namespace vorx::capi;
using TM = VorlanixTermManager;

struct VorlanixParser
{
  ~VorlanixParser()
  {
    if (d_solver != nullptr) delete_borrowing_record(d_solver);
    d_solver_share.reset();
    d_error.clear();
    // The front end's share may be the solver object's last.
    d_parser.reset();
    if (d_outfile) d_outfile->close();
    if (d_manager != nullptr) --d_manager->d_users;
  }

  /** Only when the output goes to a file; outlives the front end. */
  std::unique_ptr<std::ofstream> d_outfile;
  std::unique_ptr<vorlanix::parser::Parser> d_parser;
  std::string d_error;
  Vorlanix* d_solver = nullptr;
  VorlanixTermManager* d_manager = nullptr;
  std::shared_ptr<vorlanix::Vorlanix> d_solver_share;
};

namespace {

constexpr Signature s_sig_new =
    "VorlanixParser* vorlanix_parser_new(VorlanixTermManager*, "
    "VorlanixOptions*, const char*, uint8_t, const char*)";
constexpr Signature s_sig_delete =
    "void vorlanix_parser_delete(VorlanixParser*)";
constexpr Signature s_sig_configure_auto_print_model =
    "void vorlanix_parser_configure_auto_print_model(VorlanixParser*, bool)";
constexpr Signature s_sig_parse =
    "void vorlanix_parser_parse(VorlanixParser*, const char*, bool, bool, "
    "const char**)";
constexpr Signature s_sig_parse_term =
    "vorlanix_term_t* vorlanix_parser_parse_term(VorlanixParser*, const "
    "char*, const char**)";
constexpr Signature s_sig_parse_sort =
    "vorlanix_sort_t* vorlanix_parser_parse_sort(VorlanixParser*, const "
    "char*, const char**)";
constexpr Signature s_sig_get_error_msg =
    "const char* vorlanix_parser_get_error_msg(VorlanixParser*)";
constexpr Signature s_sig_get_vorlanix =
    "Vorlanix* vorlanix_parser_get_vorlanix(VorlanixParser*)";
constexpr Signature s_sig_get_declared_sorts =
    "vorlanix_sort_t** vorlanix_parser_get_declared_sorts(VorlanixParser*, "
    "size_t*)";
constexpr Signature s_sig_get_declared_funs =
    "vorlanix_term_t** vorlanix_parser_get_declared_funs(VorlanixParser*, "
    "size_t*)";

void
check_parse(VorlanixParser* parser, const char* input, const char** error_msg,
            Signature sig)
{
  check_object(parser, sig);
  check_object(input, sig);
  check_object(error_msg, sig);
}

/** Keeps the message of a failure and hands it out. */
void
record(VorlanixParser* parser, const vorlanix::Exception& e, const char** msg)
{
  parser->d_error = e.what();
  *msg = parser->d_error.empty() ? nullptr : parser->d_error.c_str();
}

/**
 * Called while an exception other than vorlanix::Exception cuts a parse
 * short (a termination callback threw, or the abort callback of a call
 * refused from inside one): the front end now refuses further parses, and
 * the record keeps the message of that failure. The exception goes on.
 */
void
record_unwound(VorlanixParser* parser)
{
  try
  {
    if (std::current_exception() == callback_exception())
    {
      parser->d_error = callback_message();
      return;
    }
    try
    {
      throw;
    }
    catch (const std::exception& e)
    {
      parser->d_error = e.what();
    }
    catch (...)
    {
      parser->d_error = "unknown exception";
    }
  }
  catch (...)
  {
    parser->d_error.clear();  // out of memory: no message to keep
  }
}

/** Answers written so far reach the file even if the process ends next. */
void
flush(VorlanixParser* parser)
{
  if (parser->d_outfile) parser->d_outfile->flush();
}

}  // namespace

VorlanixParser*
vorlanix_parser_new(VorlanixTermManager* tm, VorlanixOptions* options,
                    const char* language, uint8_t base,
                    const char* outfile_name)
{
  return guarded<VorlanixParser*>(nullptr, [&] {
    check_object(tm, s_sig_new);
    check_object(options, s_sig_new);
    check_object(language, s_sig_new);
    check_object(outfile_name, s_sig_new);
    // Both before the file is opened: a refused call leaves it alone.
    if (base != 2 && base != 10 && base != 16)
    {
      fail(s_sig_new,
           "invalid bit-vector output number format, expected '2', '10' or "
           "'16'");
    }
    std::string lang(language);
    if (lang != "smt2" && lang != "btor2")
    {
      fail(s_sig_new, "invalid input language, expected 'smt2' or 'btor2'");
    }
    auto parser = std::make_unique<VorlanixParser>();
    parser->d_manager = tm;
    ++tm->d_users;  // given back by the record's destructor
    std::ostream* out = &std::cout;
    std::string name(outfile_name);
    if (name != "<stdout>")
    {
      parser->d_outfile =
          std::make_unique<std::ofstream>(name, std::ios::trunc);
      if (!parser->d_outfile->is_open())
      {
        fail(s_sig_new, "cannot create '" + name + "'");
      }
      out = parser->d_outfile.get();
    }
    *out << vorlanix::set_bv_format(base);
    parser->d_parser = std::make_unique<vorlanix::parser::Parser>(
        tm->d_tm, options->d_options, lang, out);
    return parser.release();
  });
}

void
vorlanix_parser_delete(VorlanixParser* parser)
{
  guarded([&] {
    check_object(parser, s_sig_delete);
    if (parser->d_solver != nullptr)
    {
      check_not_polling(parser->d_solver, s_sig_delete);
    }
    delete parser;
  });
}

void
vorlanix_parser_configure_auto_print_model(VorlanixParser* parser, bool value)
{
  guarded([&] {
    check_object(parser, s_sig_configure_auto_print_model);
    parser->d_parser->configure_auto_print_model(value);
  });
}

void
vorlanix_parser_parse(VorlanixParser* parser, const char* input,
                      bool parse_only, bool parse_file, const char** error_msg)
{
  guarded([&] {
    check_parse(parser, input, error_msg, s_sig_parse);
    std::string text(input);
    try
    {
      parser->d_parser->parse(text, parse_only, parse_file);
      *error_msg = nullptr;
    }
    catch (const vorlanix::Exception& e)
    {
      record(parser, e, error_msg);
    }
    catch (...)
    {
      record_unwound(parser);
      flush(parser);
      throw;
    }
    flush(parser);
  });
}

vorlanix_term_t*
vorlanix_parser_parse_term(VorlanixParser* parser, const char* input,
                           const char** error_msg)
{
  return guarded<VorlanixTerm>(nullptr, [&]() -> VorlanixTerm {
    check_parse(parser, input, error_msg, s_sig_parse_term);
    std::string text(input);
    try
    {
      VorlanixTerm term =
          parser->d_manager->export_term(parser->d_parser->parse_term(text));
      *error_msg = nullptr;
      return term;
    }
    catch (const vorlanix::Exception& e)
    {
      record(parser, e, error_msg);
      return nullptr;
    }
  });
}

vorlanix_sort_t*
vorlanix_parser_parse_sort(VorlanixParser* parser, const char* input,
                           const char** error_msg)
{
  return guarded<VorlanixSort>(nullptr, [&]() -> VorlanixSort {
    check_parse(parser, input, error_msg, s_sig_parse_sort);
    std::string text(input);
    // Only failures of the input: a refused call is an abort.
    try
    {
      VorlanixSort sort =
          parser->d_manager->export_sort(parser->d_parser->parse_sort(text));
      *error_msg = nullptr;
      return sort;
    }
    catch (const vorlanix::parser::Exception& e)
    {
      record(parser, e, error_msg);
      return nullptr;
    }
  });
}

const char*
vorlanix_parser_get_error_msg(VorlanixParser* parser)
{
  return guarded<const char*>(nullptr, [&] {
    check_object(parser, s_sig_get_error_msg);
    return parser->d_error.c_str();
  });
}

Vorlanix*
vorlanix_parser_get_vorlanix(VorlanixParser* parser)
{
  return guarded<Vorlanix*>(nullptr, [&] {
    check_object(parser, s_sig_get_vorlanix);
    if (parser->d_solver != nullptr) return parser->d_solver;
    // After a reset the record keeps this object, which the share keeps.
    std::shared_ptr<vorlanix::Vorlanix> solver = parser->d_parser->vorlanix();
    parser->d_solver = new_borrowing_record(solver.get(), parser->d_manager);
    parser->d_solver_share = std::move(solver);
    return parser->d_solver;
  });
}

vorlanix_sort_t**
vorlanix_parser_get_declared_sorts(VorlanixParser* parser, size_t* size)
{
  static thread_local std::vector<VorlanixSort> s_buffer;
  return guarded<vorlanix_sort_t**>(nullptr, [&]() -> vorlanix_sort_t** {
    check_object(parser, s_sig_get_declared_sorts);
    check_object(size, s_sig_get_declared_sorts);
    // Asked first: a refusal leaves the buffer as it was.
    std::vector<vorlanix::Sort> sorts = parser->d_parser->get_declared_sorts();
    return export_all(parser->d_manager, s_buffer, sorts, size);
  });
}

vorlanix_term_t**
vorlanix_parser_get_declared_funs(VorlanixParser* parser, size_t* size)
{
  static thread_local std::vector<VorlanixTerm> s_buffer;
  return guarded<vorlanix_term_t**>(nullptr, [&]() -> vorlanix_term_t** {
    check_object(parser, s_sig_get_declared_funs);
    check_object(size, s_sig_get_declared_funs);
    std::vector<vorlanix::Term> funs = parser->d_parser->get_declared_funs();
    return export_all(parser->d_manager, s_buffer, funs, size);
  });
}
