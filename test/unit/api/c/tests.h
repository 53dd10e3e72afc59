/*
 * Every test case of the C clients, one X(name) per line: main.c runs
 * test_<name>, and the build registers one ctest per line.
 */
#ifndef VORLANIX_TEST_C_TESTS_H
#define VORLANIX_TEST_C_TESTS_H

/* Keeps the test names in one place and lets each user of a list expand it with a macro of its
   own, so that declarations and other uses cannot drift apart. Both lists are expanded once here
   to declare the functions, and the helper macros are then undefined, while the lists stay defined
   for the including file. Every entry but the last ends in a backslash, so a name added at the end
   needs one on the line before it. */
#define TEST_LIST(X)                      \
  X(frame_error_text)                     \
  X(frame_first_failing_check_only)       \
  X(frame_enumeration_ranges)             \
  X(frame_version_texts)                  \
  X(frame_text_fallbacks)                 \
  X(frame_without_callback_exits)         \
  X(handles_identity)                     \
  X(handles_manager_release)              \
  X(handles_null_and_refusals)            \
  X(handles_stale_refused)                \
  X(options_info_layout)                  \
  X(options_every_option_described)       \
  X(options_values)                       \
  X(options_refusals)                     \
  X(options_null_set)                     \
  X(solver_new_and_delete)                \
  X(solver_levels)                        \
  X(solver_assumptions)                   \
  X(solver_handle_arrays)                 \
  X(solver_simplify)                      \
  X(solver_statistics)                    \
  X(solver_termination_callback)          \
  X(solver_null_record)                   \
  X(solver_callback_reentry)              \
  X(makers_sorts)                         \
  X(makers_values)                        \
  X(makers_constants)                     \
  X(makers_refusals)                      \
  X(terms_builders)                       \
  X(terms_builder_refusals)               \
  X(terms_substitute_term)                \
  X(terms_substitute_terms)               \
  X(queries_term_predicates)              \
  X(queries_sorts)                        \
  X(queries_terms)                        \
  X(queries_values)                       \
  X(output_names)                         \
  X(output_texts)                         \
  X(output_print_terms)                   \
  X(output_print_scripts)                 \
  X(parser_new)                           \
  X(parser_btor2)                         \
  X(parser_parse)                         \
  X(parser_refusals)                      \
  X(parser_declarations)                  \
  X(parser_solver_record)                 \
  X(parser_auto_print_model)              \
  X(parser_answers_survive_exit)          \
  X(parser_callback_reentry)              \
  X(threads_buffers_and_callbacks)        \
  X(threads_callback_stays_on_its_thread) \
  X(oracle_random_formulas)

/* Misuses that end the process, run in a child by run_child. */
#define CHILD_LIST(C) \
  C(push_null)        \
  C(callback_reset)   \
  C(parser_file)      \
  C(thread_without_callback)

/* The semicolon is part of the macro because the list puts nothing between its entries:
   terms_builders becomes void test_terms_builders(void); */
#define DECLARE_TEST(name) void test_##name(void);
/* Child bodies return int, unlike tests. child_thread_without_callback returns 0 if the misuse did
   not end the process, while its test expects status 1. */
#define DECLARE_CHILD(name) int child_##name(void);
/* The macro is passed by name alone, and is expanded only once the list puts parentheses after it. */
TEST_LIST(DECLARE_TEST)
CHILD_LIST(DECLARE_CHILD)
#undef DECLARE_TEST
#undef DECLARE_CHILD

#endif
