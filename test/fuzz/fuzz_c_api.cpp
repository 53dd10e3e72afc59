// Sequences of C interface calls decoded from the input bytes, ill-sorted
// and out-of-order ones included. Refusals reach the abort callback, which
// returns, so each failed call returns its fallback and the run goes on.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "byte_source.h"
#include "vorlanix/c/vorlanix.h"

namespace {

void
ignore_abort(const char*)
{
}

// Keeps pools of sorts and terms that the calls draw from. Results go back into the pools, so
// later calls build on earlier ones. Both pools start non-empty and never shrink, which keeps the
// indices in sort() and term() in range.
class Run
{
 public:
  explicit Run(vorx::fuzz::ByteSource& bytes) : d_bytes(bytes)
  {
    d_tm = vorlanix_term_manager_new();
    d_options = vorlanix_options_new();
    d_sorts.push_back(vorlanix_mk_bool_sort(d_tm));
    d_sorts.push_back(vorlanix_mk_bv_sort(d_tm, 4));
    d_terms.push_back(vorlanix_mk_true(d_tm));
  }

  ~Run()
  {
    // The solver was created from the options and the term manager, so it goes first and the
    // manager last. It is null when no step reached solve().
    if (d_solver != nullptr) vorlanix_delete(d_solver);
    vorlanix_options_delete(d_options);
    vorlanix_term_manager_delete(d_tm);
  }

  void step();

 private:
  uint32_t pick(uint32_t n) { return d_bytes.pick(n); }
  VorlanixSort sort() { return d_sorts[pick(d_sorts.size())]; }
  // Once the bytes run out, pick(64) is 0 and every further term is null, while sort() then gives
  // the Boolean sort at index 0.
  VorlanixTerm term()
  {
    // Now and then a null handle, which every call must refuse cleanly.
    if (pick(64) == 0) return nullptr;
    return d_terms[pick(d_terms.size())];
  }
  void keep(VorlanixSort s)
  {
    if (s != nullptr) d_sorts.push_back(s);
  }
  void keep(VorlanixTerm t)
  {
    if (t != nullptr) d_terms.push_back(t);
  }
  Vorlanix* solver();
  void mk_sort();
  void mk_leaf();
  void mk_term();
  void query();
  void solve();

  vorx::fuzz::ByteSource& d_bytes;
  VorlanixTermManager* d_tm;
  VorlanixOptions* d_options;
  Vorlanix* d_solver = nullptr;
  std::vector<VorlanixSort> d_sorts;
  std::vector<VorlanixTerm> d_terms;
  uint32_t d_names = 0;
};

// Created on first use, so that option changes made by earlier query() steps are in d_options when
// vorlanix_new receives it. The two limits are set last because those steps may have overwritten
// them.
Vorlanix*
Run::solver()
{
  if (d_solver == nullptr)
  {
    // Whatever options were set, a run stays short.
    vorlanix_set_option(d_options, VORLANIX_OPT_TIME_LIMIT_PER, 1000);
    vorlanix_set_option(d_options, VORLANIX_OPT_MEMORY_LIMIT, 1024);
    d_solver = vorlanix_new(d_tm, d_options);
  }
  return d_solver;
}

void
Run::mk_sort()
{
  switch (pick(6))
  {
    // Widths run from 0 to 69, so the zero width and widths beyond 64 bits both occur.
    case 0: keep(vorlanix_mk_bv_sort(d_tm, pick(70))); break;
    case 1: keep(vorlanix_mk_fp_sort(d_tm, pick(6), pick(12))); break;
    case 2: keep(vorlanix_mk_rm_sort(d_tm)); break;
    case 3: keep(vorlanix_mk_array_sort(d_tm, sort(), sort())); break;
    case 4: {
      // All three entries are filled whatever the arity, which is 0 to 3, so the call never reads
      // past the array.
      std::array<VorlanixSort, 3> dom{sort(), sort(), sort()};
      keep(vorlanix_mk_fun_sort(d_tm, pick(4), dom.data(), sort()));
      break;
    }
    default:
      keep(vorlanix_mk_uninterpreted_sort(d_tm, pick(2) ? "U" : nullptr));
  }
}

void
Run::mk_leaf()
{
  std::string name = "x" + std::to_string(d_names++);
  switch (pick(8))
  {
    case 0: keep(vorlanix_mk_const(d_tm, sort(), name.c_str())); break;
    case 1: keep(vorlanix_mk_var(d_tm, sort(), name.c_str())); break;
    case 2: {
      // The odd factor spreads a 16-bit choice over all 64 bits, wrapping modulo 2^64; distinct
      // choices stay distinct and 0 stays 0.
      uint64_t v = uint64_t{pick(65536)} * 0x9e3779b97f4a7c15ull;
      keep(vorlanix_mk_bv_value_uint64(d_tm, sort(), v));
      break;
    }
    case 3: {
      static constexpr std::array<const char*, 5> texts{"101", "-7", "ff", "",
                                                        "0x1"};
      static constexpr std::array<uint8_t, 4> bases{2, 10, 16, 7};
      // Text and base are drawn separately, so fitting pairs such as "ff" with 16 mix with
      // unfitting ones such as "ff" with 2.
      keep(vorlanix_mk_bv_value(d_tm, sort(), texts[pick(texts.size())],
                                bases[pick(bases.size())]));
      break;
    }
    case 4:
      keep(vorlanix_mk_rm_value(d_tm,
                                static_cast<VorlanixRoundingMode>(pick(6))));
      break;
    case 5: keep(vorlanix_mk_fp_value(d_tm, term(), term(), term())); break;
    case 6:
      keep(vorlanix_mk_fp_from_real(d_tm, sort(), term(),
                                    pick(2) ? "1.5" : "-0.1e"));
      break;
    default: keep(vorlanix_mk_const_array(d_tm, sort(), term()));
  }
}

void
Run::mk_term()
{
  auto kind = static_cast<VorlanixKind>(pick(102));
  // Four arguments are always drawn and argc is at most 4. The count does not depend on the kind,
  // so wrong arities occur as well.
  std::array<VorlanixTerm, 4> args{term(), term(), term(), term()};
  uint32_t argc = pick(5);
  if (pick(3) == 0)
  {
    std::array<uint64_t, 2> idx{pick(10), pick(10)};
    keep(vorlanix_mk_term_indexed(d_tm, kind, argc, args.data(), pick(3),
                                  idx.data()));
    return;
  }
  keep(vorlanix_mk_term(d_tm, kind, argc, args.data()));
}

void
Run::query()
{
  VorlanixTerm t = term();
  switch (pick(8))
  {
    case 0: (void)vorlanix_term_to_string(t); break;
    case 1: {
      size_t n = 0;
      vorlanix_term_t** ch = vorlanix_term_get_children(t, &n);
      // With n preset to 0 and the null test, a refused call adds nothing to the pool.
      for (size_t i = 0; ch != nullptr && i < n; ++i) keep(ch[i]);
      break;
    }
    case 2: keep(vorlanix_term_get_sort(t)); break;
    case 3: (void)vorlanix_term_value_get_str(t); break;
    case 4: (void)vorlanix_term_get_symbol(t); break;
    case 5: {
      std::array<VorlanixTerm, 1> k{term()}, v{term()};
      keep(vorlanix_substitute_term(t, 1, k.data(), v.data()));
      break;
    }
    case 6: (void)vorlanix_sort_to_string(sort()); break;
    default:
      vorlanix_set_option(d_options, static_cast<VorlanixOption>(pick(56)),
                          pick(4));
  }
}

void
Run::solve()
{
  Vorlanix* s = solver();
  switch (pick(9))
  {
    case 0: vorlanix_push(s, pick(3)); break;
    // The count is drawn without regard to the open levels, so a pop may ask for more than were
    // pushed.
    case 1: vorlanix_pop(s, pick(3)); break;
    case 2:
    case 3: vorlanix_assert(s, term()); break;
    case 4: (void)vorlanix_check_sat(s); break;
    case 5: {
      std::array<VorlanixTerm, 2> a{term(), term()};
      (void)vorlanix_check_sat_assuming(s, pick(3), a.data());
      break;
    }
    case 6: keep(vorlanix_get_value(s, term())); break;
    case 7: {
      size_t n = 0;
      vorlanix_term_t* const* core = vorlanix_get_unsat_core(s, &n);
      for (size_t i = 0; core != nullptr && i < n; ++i) keep(core[i]);
      break;
    }
    default: keep(vorlanix_simplify_term(s, term()));
  }
}

void
Run::step()
{
  switch (pick(6))
  {
    case 0: mk_sort(); break;
    case 1: mk_leaf(); break;
    case 2:
    case 3: mk_term(); break;
    case 4: query(); break;
    default: solve();
  }
}

}  // namespace

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  // Must come before Run is built, since its constructor already calls the interface.
  vorlanix_set_abort_callback(ignore_abort);
  vorx::fuzz::ByteSource bytes(data, size);
  Run run(bytes);
  // At most 200 steps. A step that uses the last byte still finishes, its remaining choices being
  // 0; empty input only sets up and tears down.
  for (uint32_t i = 0; i < 200 && !bytes.done(); ++i) run.step();
  return 0;
}
