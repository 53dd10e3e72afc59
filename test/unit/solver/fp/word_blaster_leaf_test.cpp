// A fresh floating-point leaf's validity lemma admits exactly the unpacked
// forms of its format's values: every component assignment of every format
// with exponent 2 to 5 and significand 2 to 11, simulated on the lemma's
// bit-blasted graph.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "aig_simulator.h"
#include "bv/bitvector.h"
#include "fp/floating_point.h"
#include "fp/symfpu_nm.h"
#include "fp/symfpu_traits.h"
#include "node/node_manager.h"
#include "option/options.h"
#include "solver/bv/aig_term_bitblaster.h"
#include "solver/fp/word_blaster.h"
#include "solver/solver_engine.h"
#include "solver/solving_context.h"
#include "symfpu/core/unpackedFloat.h"
#include "term_walk.h"

namespace vorx::fp::test {
namespace {

struct Format
{
  uint32_t e, s;
};

class LeafValidity : public ::testing::TestWithParam<Format>
{
 protected:
  NodeManager d_nm;
  SymFpuNM d_guard{d_nm};
  option::Options d_options;
  SolvingContext d_context{d_nm, d_options};
};

TEST_P(LeafValidity, AdmitsExactlyTheValues)
{
  const Format f = GetParam();
  Type type = d_nm.mk_fp_type(f.e, f.s);
  Node x = d_nm.mk_const(type);
  WordBlaster wb(d_context.env(), d_context.engine().solver_state());
  wb.word_blast(x);
  std::vector<Node> lemmas = d_context.engine().take_lemmas();
  ASSERT_EQ(lemmas.size(), 1u);

  // The unpacked forms of all values, as codes nan inf zero sign exp sig.
  uint32_t w = 0;
  std::vector<uint64_t> values;
  for (uint64_t bits = 0; bits < (uint64_t{1} << (f.e + f.s)); ++bits)
  {
    FloatingPoint v(type, BitVector::from_ui(f.e + f.s, bits));
    const auto& uf = v.unpacked();
    w = uf.getExponent().getWidth();
    uint64_t code = uint64_t{uf.getNaN()} << 3 | uint64_t{uf.getInf()} << 2
                    | uint64_t{uf.getZero()} << 1 | uint64_t{uf.getSign()};
    code = (code << w | uf.getExponent().getBv().to_uint64()) << f.s
           | uf.getSignificand().getBv().to_uint64();
    values.push_back(code);
  }
  std::vector<bool> is_value(uint64_t{1} << (4 + w + f.s));
  for (uint64_t code : values) is_value[code] = true;
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());

  bv::AigTermBitblaster blaster;
  blaster.bitblast(lemmas[0]);
  const auto& out = blaster.bits(lemmas[0]);
  AigSimulator sim({&out});
  // Inputs most significant first, in the order of the code.
  std::vector<const bitblast::AigNode*> inputs;
  std::unordered_map<std::string, Node> by_symbol;
  for (const Node& cur : nodes_below(lemmas[0]))
  {
    if (cur.is_const()) by_symbol.emplace(cur.symbol()->get(), cur);
  }
  std::string id = std::to_string(x.id());
  for (const char* tag : {"nan", "inf", "zero", "sign", "exp", "sig"})
  {
    auto it = by_symbol.find("_fp_var_" + id + tag + "_component_");
    ASSERT_NE(it, by_symbol.end()) << tag;
    for (const auto& bit : blaster.bits(it->second)) inputs.push_back(&bit);
  }
  ASSERT_EQ(inputs.size(), 4 + w + f.s);

  // Lane l of a batch holds the assignment base + l: the low six bits of a
  // code vary across the lanes, the others are those of the base.
  uint64_t lane_bits[6];
  for (uint32_t p = 0; p < 6; ++p)
  {
    lane_bits[p] = 0;
    for (uint64_t lane = 0; lane < 64; ++lane)
      lane_bits[p] |= ((lane >> p) & 1) << lane;
  }
  uint64_t total = uint64_t{1} << inputs.size(), admitted = 0, wrong = 0;
  for (uint64_t base = 0; base < total; base += 64)
  {
    uint64_t lanes = std::min<uint64_t>(64, total - base);
    for (size_t i = 0; i < inputs.size(); ++i)
    {
      size_t p = inputs.size() - 1 - i;
      sim.set(*inputs[i], p < 6               ? lane_bits[p]
                          : ((base >> p) & 1) ? ~uint64_t{0}
                                              : 0);
    }
    sim.run();
    uint64_t result = sim.value(out[0]);
    for (uint64_t lane = 0; lane < lanes; ++lane)
    {
      bool valid = (result >> lane) & 1;
      admitted += valid;
      if (valid != is_value[base + lane] && ++wrong <= 4)
      {
        ADD_FAILURE() << "components #b"
                      << BitVector::from_ui(inputs.size(), base + lane).str(2)
                      << (valid ? " admitted" : " refused");
      }
    }
  }
  EXPECT_EQ(wrong, 0u);
  EXPECT_EQ(admitted, values.size());
}

std::vector<Format>
formats()
{
  std::vector<Format> res;
  for (uint32_t e = 2; e <= 5; ++e)
  {
    for (uint32_t s = 2; s <= 11; ++s) res.push_back({e, s});
  }
  return res;
}

INSTANTIATE_TEST_SUITE_P(SmallFormats, LeafValidity,
                         ::testing::ValuesIn(formats()),
                         [](const ::testing::TestParamInfo<Format>& info) {
                           return std::string("e")
                               .append(std::to_string(info.param.e))
                               .append("s")
                               .append(std::to_string(info.param.s));
                         });

}  // namespace
}  // namespace vorx::fp::test
