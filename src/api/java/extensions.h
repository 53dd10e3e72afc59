// Computed wrappers behind the natives whose Java shape the public
// interface lacks: Java ints for unsigned 64-bit numbers, fixed argument
// lists, a string for a stream, equality and hashing. Each is called like a
// public operation: what it raises reaches Java as IllegalArgumentException.
#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <vector>

#include "vorlanix/options.h"
#include "vorlanix/solver.h"
#include "vorlanix/sort.h"
#include "vorlanix/term.h"
#include "vorlanix/term_manager.h"

namespace vorx::jni {

/** The value sign-extended: -1 asks for 2^64-1. */
void vorlanix_Options_set(vorlanix::Options& self, jint option, jint value);

/** Ids and hash codes keep their low 32 bits. */
jint vorlanix_Term_id(const vorlanix::Term& self);
jint vorlanix_Term_hashCode(const vorlanix::Term& self);
/** Raises for an index above 2147483647. */
std::vector<int> vorlanix_Term_indices(const vorlanix::Term& self);
/** None without a symbol. */
std::optional<std::string> vorlanix_Term_symbol(const vorlanix::Term& self);
/** Each refuses a term that is not a value of its sort. */
bool vorlanix_Term_to_bool(const vorlanix::Term& self);
jint vorlanix_Term_to_rm(const vorlanix::Term& self);
std::string vorlanix_Term_to_bv(const vorlanix::Term& self);
bool vorlanix_Term_isEqual(const vorlanix::Term& self,
                           const vorlanix::Term& other);

jint vorlanix_Sort_id(const vorlanix::Sort& self);
jint vorlanix_Sort_hashCode(const vorlanix::Sort& self);
/** The sizes raise when they exceed 2147483647. */
jint vorlanix_Sort_bv_size(const vorlanix::Sort& self);
jint vorlanix_Sort_fp_exp_size(const vorlanix::Sort& self);
jint vorlanix_Sort_fp_sig_size(const vorlanix::Sort& self);
jint vorlanix_Sort_fun_arity(const vorlanix::Sort& self);
bool vorlanix_Sort_isEqual(const vorlanix::Sort& self,
                           const vorlanix::Sort& other);

/** Sizes and indices are sign-extended. */
vorlanix::Sort vorlanix_TermManager_mk_bv_sort(vorlanix::TermManager& self,
                                               jint size);
vorlanix::Sort vorlanix_TermManager_mk_fp_sort(vorlanix::TermManager& self,
                                               jint exp_size, jint sig_size);
vorlanix::Term vorlanix_TermManager_mk_term(
    vorlanix::TermManager& self, jint kind,
    const std::vector<vorlanix::Term>& args, const std::vector<int>& indices);
/** The symbol is always present, an empty one included. */
vorlanix::Term vorlanix_TermManager_mk_const(vorlanix::TermManager& self,
                                             const vorlanix::Sort& sort,
                                             const std::string& symbol);
vorlanix::Term vorlanix_TermManager_mk_var(vorlanix::TermManager& self,
                                           const vorlanix::Sort& sort,
                                           const std::string& symbol);

std::string vorlanix_Vorlanix_print_formula(const vorlanix::Vorlanix& self);

}  // namespace vorx::jni
