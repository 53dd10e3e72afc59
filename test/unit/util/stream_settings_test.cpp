/*
 * Checks the manipulators that store print settings in a stream's iword slots. Each setting has a
 * slot index of its own, and inserting a manipulator changes that slot without writing text.
 */
#include "util/stream_settings.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace vorx::util {
namespace {

TEST(StreamSettingsTest, IndicesAreDistinct)
{
  std::set<int> indices{set_depth::s_stream_index_maximum_depth,
                        set_bv_format::s_stream_index_bv_format,
                        set_letify::s_stream_index_no_letify};
  EXPECT_EQ(indices.size(), 3u);
}

TEST(StreamSettingsTest, ManipulatorsWriteWordsOnly)
{
  const int depth = set_depth::s_stream_index_maximum_depth;
  const int format = set_bv_format::s_stream_index_bv_format;
  const int no_letify = set_letify::s_stream_index_no_letify;

  std::ostringstream out;
  // Slots of a new stream start at 0, so 0 has to stand for the default of each setting.
  EXPECT_EQ(out.iword(depth), 0);
  EXPECT_EQ(out.iword(format), 0);
  EXPECT_EQ(out.iword(no_letify), 0);

  out << set_depth(5) << set_bv_format(16) << set_letify(false) << "x";
  EXPECT_EQ(out.str(), "x");
  EXPECT_EQ(out.iword(depth), 5);
  EXPECT_EQ(out.iword(format), 16);
  // The flag is stored negated: set_letify(false) writes 1, and the initial 0 means that letify is
  // on.
  EXPECT_EQ(out.iword(no_letify), 1);

  out << set_letify(true) << set_bv_format(10);
  EXPECT_EQ(out.iword(no_letify), 0);
  EXPECT_EQ(out.iword(format), 10);

  // Settings belong to one stream; a new one does not see them.
  std::ostringstream other;
  EXPECT_EQ(other.iword(format), 0);
}

}  // namespace
}  // namespace vorx::util
