// The SMT-LIB v2 token vocabulary as X-macro lists, one per token class, in
// value order. FIRST(class, name, text) opens a class at its class bit; each
// NEXT(name, text) takes the following value.
#pragma once

// The class bit is 0 here, so the values run from 0 to 13 and stay below 0x100, the lowest real
// class bit. That is why is_token_class is false for them under every mask of classes. INVALID has
// the value 0, so a zeroed token reads as invalid. The list mixes tokens read from the input, such
// as the parentheses, with marks for the parser's work stack: OPEN, for one, is overwritten by
// push_item with the next item. The texts in angle brackets serve printing and are not preloaded
// into the symbol table.
#define VORX_SMT2_STRUCTURAL_TOKENS(FIRST, NEXT) \
  FIRST(NONE, INVALID, "<invalid token>")        \
  NEXT(ENDOFFILE, "<eof token>")                 \
  NEXT(PARENT, "<parent token>")                 \
  NEXT(LPAR, "(")                                \
  NEXT(RPAR, ")")                                \
  NEXT(SYMBOL, "<symbol token>")                 \
  NEXT(ATTRIBUTE, "<attribute token>")           \
  NEXT(OPEN, "<open item token>")                \
  NEXT(TERM, "<term token>")                     \
  NEXT(FUN_APP, "<function application token>")  \
  NEXT(LETBIND, "<letbind token>")               \
  NEXT(PARLETBIND, "<parletbind token>")         \
  NEXT(SORTED_VAR, "<sorted_var token>")         \
  NEXT(SORTED_VARS, "<sorted_vars token>")

// Values 0x100 to 0x104. A literal has no fixed spelling, so the texts are printed names only and
// no init function of the symbol table loads this class. The token tells the kind of literal, not
// its value: parse_uint64 accepts DECIMAL_VALUE alone and then takes the digits from the lexer's
// current text.
#define VORX_SMT2_LITERAL_TOKENS(FIRST, NEXT)            \
  FIRST(LITERAL, DECIMAL_VALUE, "<decimal value token>") \
  NEXT(HEXADECIMAL_VALUE, "<hexadecimal value token>")   \
  NEXT(BINARY_VALUE, "<binary value token>")             \
  NEXT(STRING_VALUE, "<string value token>")             \
  NEXT(REAL_VALUE, "<real value token>")

// Values 0x200 to 0x20b. The symbol table preloads exactly these texts, so editing one changes the
// accepted input as well as the printed name. Case counts: STRING is a reserved word, while string
// is an ordinary symbol. The words BINARY, DECIMAL, HEXADECIMAL and STRING are distinct from the
// literal tokens whose names end in _VALUE; STRING is 0x20b and STRING_VALUE is 0x103.
#define VORX_SMT2_RESERVED_TOKENS(FIRST, NEXT) \
  FIRST(RESERVED, BANG, "!")                   \
  NEXT(UNDERSCORE, "_")                        \
  NEXT(AS, "as")                               \
  NEXT(BINARY, "BINARY")                       \
  NEXT(DECIMAL, "DECIMAL")                     \
  NEXT(EXISTS, "exists")                       \
  NEXT(HEXADECIMAL, "HEXADECIMAL")             \
  NEXT(FORALL, "forall")                       \
  NEXT(LET, "let")                             \
  NEXT(NUMERAL, "NUMERAL")                     \
  NEXT(PAR, "par")                             \
  NEXT(STRING, "STRING")

// Values 0x400 to 0x419, given by position: POP is entry 19 counted from 0, hence 0x413, and PUSH
// follows with 0x414. A command inserted in the middle shifts all later ones and breaks the
// assertion on SET_OPTION in token.cpp; one appended at the end takes 0x41a and leaves the others
// alone. The class bit also steers error positions, as error_refused does not use the position of
// a work item whose token is a command.
#define VORX_SMT2_COMMAND_TOKENS(FIRST, NEXT)          \
  FIRST(COMMAND, ASSERT, "assert")                     \
  NEXT(CHECK_SAT, "check-sat")                         \
  NEXT(CHECK_SAT_ASSUMING, "check-sat-assuming")       \
  NEXT(DECLARE_CONST, "declare-const")                 \
  NEXT(DECLARE_FUN, "declare-fun")                     \
  NEXT(DECLARE_SORT, "declare-sort")                   \
  NEXT(DEFINE_FUN, "define-fun")                       \
  NEXT(DEFINE_SORT, "define-sort")                     \
  NEXT(ECHO, "echo")                                   \
  NEXT(EXIT, "exit")                                   \
  NEXT(GET_ASSERTIONS, "get-assertions")               \
  NEXT(GET_ASSIGNMENT, "get-assignment")               \
  NEXT(GET_INFO, "get-info")                           \
  NEXT(GET_MODEL, "get-model")                         \
  NEXT(GET_OPTION, "get-option")                       \
  NEXT(GET_PROOF, "get-proof")                         \
  NEXT(GET_UNSAT_ASSUMPTIONS, "get-unsat-assumptions") \
  NEXT(GET_UNSAT_CORE, "get-unsat-core")               \
  NEXT(GET_VALUE, "get-value")                         \
  NEXT(POP, "pop")                                     \
  NEXT(PUSH, "push")                                   \
  NEXT(RESET, "reset")                                 \
  NEXT(RESET_ASSERTIONS, "reset-assertions")           \
  NEXT(SET_INFO, "set-info")                           \
  NEXT(SET_LOGIC, "set-logic")                         \
  NEXT(SET_OPTION, "set-option")

// Values 0x800 to 0x827. The leading colon belongs to the text and so to the key in the symbol
// table: :named finds NAMED, 0x811, and named does not. An attribute that is not listed gets no
// token of this class; next_token enters it in the table under the structural token ATTRIBUTE.
// With 40 entries this list is well below the limit of 256 per class, which comes from the eight
// low bits that hold the position.
#define VORX_SMT2_KEYWORD_TOKENS(FIRST, NEXT)                       \
  FIRST(KEYWORD, ALL_STATISTICS, ":all-statistics")                 \
  NEXT(AUTHORS, ":authors")                                         \
  NEXT(ASSERTION_STACK_LEVELS, ":assertion-stack-levels")           \
  NEXT(CATEGORY, ":category")                                       \
  NEXT(CHAINABLE, ":chainable")                                     \
  NEXT(DEFINITION, ":definition")                                   \
  NEXT(DIAGNOSTIC_OUTPUT_CHANNEL, ":diagnostic-output-channel")     \
  NEXT(ERROR_BEHAVIOR, ":error-behavior")                           \
  NEXT(EXTENSIONS, ":extensions")                                   \
  NEXT(FUNS, ":funs")                                               \
  NEXT(FUNS_DESCRIPTION, ":funs-description")                       \
  NEXT(GLOBAL_DECLARATIONS, ":global-declarations")                 \
  NEXT(INTERACTIVE_MODE, ":interactive-mode")                       \
  NEXT(LANGUAGE, ":language")                                       \
  NEXT(LEFT_ASSOC, ":left-assoc")                                   \
  NEXT(LICENSE, ":license")                                         \
  NEXT(NAME, ":name")                                               \
  NEXT(NAMED, ":named")                                             \
  NEXT(NOTES, ":notes")                                             \
  NEXT(PATTERN, ":pattern")                                         \
  NEXT(PRINT_SUCCESS, ":print-success")                             \
  NEXT(PRODUCE_ASSIGNMENTS, ":produce-assignments")                 \
  NEXT(PRODUCE_MODELS, ":produce-models")                           \
  NEXT(PRODUCE_PROOFS, ":produce-proofs")                           \
  NEXT(PRODUCE_UNSAT_ASSUMPTIONS, ":produce-unsat-assumptions")     \
  NEXT(PRODUCE_UNSAT_CORES, ":produce-unsat-cores")                 \
  NEXT(RANDOM_SEED, ":random-seed")                                 \
  NEXT(REASON_UNKNOWN, ":reason-unknown")                           \
  NEXT(REGULAR_OUTPUT_CHANNEL, ":regular-output-channel")           \
  NEXT(REPRODUCIBLE_RESOURCE_LIMIT, ":reproducible-resource-limit") \
  NEXT(RIGHT_ASSOC, ":right-assoc")                                 \
  NEXT(SMT_LIB_VERSION, ":smt-lib-version")                         \
  NEXT(SORTS, ":sorts")                                             \
  NEXT(SORTS_DESCRIPTION, ":sorts-description")                     \
  NEXT(SOURCE, ":source")                                           \
  NEXT(STATUS, ":status")                                           \
  NEXT(THEORIES, ":theories")                                       \
  NEXT(VALUES, ":values")                                           \
  NEXT(VERBOSITY, ":verbosity")                                     \
  NEXT(VERSION, ":version")

// Values 0x1000 to 0x100a. The class holds a sort, Bool, and the constants true and false next to
// the operators, so the class bit alone does not show that a token can be applied to arguments.
// These symbols are loaded by init and therefore return with every reset, unlike the theory
// symbols below. They are not among the words that next_token keeps apart from quoted symbols:
// |and| finds the same entry as and, whereas |assert| never yields the command.
#define VORX_SMT2_CORE_TOKENS(FIRST, NEXT) \
  FIRST(CORE, AND, "and")                  \
  NEXT(BOOL, "Bool")                       \
  NEXT(DISTINCT, "distinct")               \
  NEXT(EQUAL, "=")                         \
  NEXT(FALSE, "false")                     \
  NEXT(IMPLIES, "=>")                      \
  NEXT(ITE, "ite")                         \
  NEXT(NOT, "not")                         \
  NEXT(OR, "or")                           \
  NEXT(TRUE, "true")                       \
  NEXT(XOR, "xor")

// Values 0x2000 to 0x2002. The first ARRAY names the class constant in token_bits, the second the
// enumerator of Token. They do not clash because the macros that use the class always write it
// with token_bits:: in front. The texts become known only through init_array_symbols; before that
// call, select is an ordinary symbol.
#define VORX_SMT2_ARRAY_TOKENS(FIRST, NEXT) \
  FIRST(ARRAY, ARRAY, "Array")              \
  NEXT(ARRAY_SELECT, "select")              \
  NEXT(ARRAY_STORE, "store")

// Values 0x4000 to 0x4033. BV_VALUE has a placeholder text that init_bv_symbols leaves out, but it
// still takes position 1, so BV_ADD is 0x4002. Similar names are separate tokens with separate
// texts: BV_ROL is 0x4010 for bvrol, and BV_ROTATE_LEFT is 0x4012 for rotate_left. BV_BITVEC is
// also loaded by init_fp_symbols. If both functions run, BitVec has two entries in its chain, and
// find returns the same token whichever came last.
#define VORX_SMT2_BV_TOKENS(FIRST, NEXT) \
  FIRST(BV, BV_BITVEC, "BitVec")         \
  NEXT(BV_VALUE, "<bvX token>")          \
  NEXT(BV_ADD, "bvadd")                  \
  NEXT(BV_AND, "bvand")                  \
  NEXT(BV_ASHR, "bvashr")                \
  NEXT(BV_COMP, "bvcomp")                \
  NEXT(BV_CONCAT, "concat")              \
  NEXT(BV_EXTRACT, "extract")            \
  NEXT(BV_LSHR, "bvlshr")                \
  NEXT(BV_MUL, "bvmul")                  \
  NEXT(BV_NAND, "bvnand")                \
  NEXT(BV_NEG, "bvneg")                  \
  NEXT(BV_NOR, "bvnor")                  \
  NEXT(BV_NOT, "bvnot")                  \
  NEXT(BV_OR, "bvor")                    \
  NEXT(BV_REPEAT, "repeat")              \
  NEXT(BV_ROL, "bvrol")                  \
  NEXT(BV_ROR, "bvror")                  \
  NEXT(BV_ROTATE_LEFT, "rotate_left")    \
  NEXT(BV_ROTATE_RIGHT, "rotate_right")  \
  NEXT(BV_SDIV, "bvsdiv")                \
  NEXT(BV_SGE, "bvsge")                  \
  NEXT(BV_SGT, "bvsgt")                  \
  NEXT(BV_SHL, "bvshl")                  \
  NEXT(BV_SIGN_EXTEND, "sign_extend")    \
  NEXT(BV_SLE, "bvsle")                  \
  NEXT(BV_SLT, "bvslt")                  \
  NEXT(BV_SMOD, "bvsmod")                \
  NEXT(BV_SREM, "bvsrem")                \
  NEXT(BV_SUB, "bvsub")                  \
  NEXT(BV_UDIV, "bvudiv")                \
  NEXT(BV_UGE, "bvuge")                  \
  NEXT(BV_UGT, "bvugt")                  \
  NEXT(BV_ULE, "bvule")                  \
  NEXT(BV_ULT, "bvult")                  \
  NEXT(BV_UREM, "bvurem")                \
  NEXT(BV_XNOR, "bvxnor")                \
  NEXT(BV_XOR, "bvxor")                  \
  NEXT(BV_ZERO_EXTEND, "zero_extend")    \
  NEXT(BV_DEC, "bvdec")                  \
  NEXT(BV_INC, "bvinc")                  \
  NEXT(BV_REDOR, "bvredor")              \
  NEXT(BV_REDAND, "bvredand")            \
  NEXT(BV_REDXOR, "bvredxor")            \
  NEXT(BV_NEGO, "bvnego")                \
  NEXT(BV_SADDO, "bvsaddo")              \
  NEXT(BV_UADDO, "bvuaddo")              \
  NEXT(BV_SDIVO, "bvsdivo")              \
  NEXT(BV_SMULO, "bvsmulo")              \
  NEXT(BV_UMULO, "bvumulo")              \
  NEXT(BV_SSUBO, "bvssubo")              \
  NEXT(BV_USUBO, "bvusubo")

// Values 0x8000 to 0x8031. Each rounding mode has two tokens, one for the short and one for the
// long spelling: RNE is 0x8008 and roundNearestTiesToEven is 0x8009. Code that handles a mode has
// to accept both, as nothing here maps one to the other. Signed constants such as +oo and -zero
// are single texts, sign included. The class bit covers sorts, modes, constants and operators
// alike, so it cannot tell these apart.
#define VORX_SMT2_FP_TOKENS(FIRST, NEXT)           \
  FIRST(FP, FP_FLOATINGPOINT, "FloatingPoint")     \
  NEXT(FP_FLOAT16, "Float16")                      \
  NEXT(FP_FLOAT32, "Float32")                      \
  NEXT(FP_FLOAT64, "Float64")                      \
  NEXT(FP_FLOAT128, "Float128")                    \
  NEXT(FP_ROUNDINGMODE, "RoundingMode")            \
  NEXT(FP_RNA, "RNA")                              \
  NEXT(FP_RNA_LONG, "roundNearestTiesToAway")      \
  NEXT(FP_RNE, "RNE")                              \
  NEXT(FP_RNE_LONG, "roundNearestTiesToEven")      \
  NEXT(FP_RTN, "RTN")                              \
  NEXT(FP_RTN_LONG, "roundTowardNegative")         \
  NEXT(FP_RTP, "RTP")                              \
  NEXT(FP_RTP_LONG, "roundTowardPositive")         \
  NEXT(FP_RTZ, "RTZ")                              \
  NEXT(FP_RTZ_LONG, "roundTowardZero")             \
  NEXT(FP_ABS, "fp.abs")                           \
  NEXT(FP_ADD, "fp.add")                           \
  NEXT(FP_DIV, "fp.div")                           \
  NEXT(FP_EQ, "fp.eq")                             \
  NEXT(FP_FMA, "fp.fma")                           \
  NEXT(FP_FP, "fp")                                \
  NEXT(FP_GEQ, "fp.geq")                           \
  NEXT(FP_GT, "fp.gt")                             \
  NEXT(FP_IS_INFINITE, "fp.isInfinite")            \
  NEXT(FP_IS_NAN, "fp.isNaN")                      \
  NEXT(FP_IS_NEGATIVE, "fp.isNegative")            \
  NEXT(FP_IS_NORMAL, "fp.isNormal")                \
  NEXT(FP_IS_POSITIVE, "fp.isPositive")            \
  NEXT(FP_IS_SUBNORMAL, "fp.isSubnormal")          \
  NEXT(FP_IS_ZERO, "fp.isZero")                    \
  NEXT(FP_LEQ, "fp.leq")                           \
  NEXT(FP_LT, "fp.lt")                             \
  NEXT(FP_MAX, "fp.max")                           \
  NEXT(FP_MIN, "fp.min")                           \
  NEXT(FP_MUL, "fp.mul")                           \
  NEXT(FP_NOT_A_NUMBER, "NaN")                     \
  NEXT(FP_NEG, "fp.neg")                           \
  NEXT(FP_NEG_INF, "-oo")                          \
  NEXT(FP_NEG_ZERO, "-zero")                       \
  NEXT(FP_POS_INF, "+oo")                          \
  NEXT(FP_POS_ZERO, "+zero")                       \
  NEXT(FP_REM, "fp.rem")                           \
  NEXT(FP_ROUND_TO_INTEGRAL, "fp.roundToIntegral") \
  NEXT(FP_SQRT, "fp.sqrt")                         \
  NEXT(FP_SUB, "fp.sub")                           \
  NEXT(FP_TO_FP, "to_fp")                          \
  NEXT(FP_TO_FP_UNSIGNED, "to_fp_unsigned")        \
  NEXT(FP_TO_SBV, "fp.to_sbv")                     \
  NEXT(FP_TO_UBV, "fp.to_ubv")

// A single entry at 0x10000, which needs more than 16 bits, so a token must not be stored in a
// narrower type. The symbol table has no init function for this class; init_fp_symbols loads the
// division sign along with its own list. NEXT goes unused but must stay a parameter, because every
// list is expanded with the same two arguments.
#define VORX_SMT2_REAL_TOKENS(FIRST, NEXT) FIRST(REAL, REAL_DIV, "/")

/** Every list, structural tokens first. */
#define VORX_SMT2_TOKEN_LISTS(LIST) \
  LIST(VORX_SMT2_STRUCTURAL_TOKENS) \
  LIST(VORX_SMT2_LITERAL_TOKENS)    \
  LIST(VORX_SMT2_RESERVED_TOKENS)   \
  LIST(VORX_SMT2_COMMAND_TOKENS)    \
  LIST(VORX_SMT2_KEYWORD_TOKENS)    \
  LIST(VORX_SMT2_CORE_TOKENS)       \
  LIST(VORX_SMT2_ARRAY_TOKENS)      \
  LIST(VORX_SMT2_BV_TOKENS)         \
  LIST(VORX_SMT2_FP_TOKENS)         \
  LIST(VORX_SMT2_REAL_TOKENS)
