// Hostile skins of a few KiB packed, loaded as the skin manager loads one (one budget through
// unpacking, the description and the build): each loads or ends with its error text, and what
// the load allocates stays under 256 MB at its peak, counted by this binary's operator new.
// A failed load leaves the skin the store had.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CountingAllocator.h"
#include "SkinFixture.h"
#include "skin/store/SkinError.h"
#include "skin/store/sSkinStore.h"

namespace {

constexpr std::size_t MaxLoadPeak = 256'000'000;

// Empty when the skin loaded, else the error's text.
std::string LoadAsTheManagerDoes(TsSkinStore& Store, const TBytes& Container) {
  try {
    TSkinLoadBudget Budget;
    TacSkinConvertor Package;
    Package.PackedData = Container;
    if (!UnpackSkinPackage(Package, Budget) || !Package.Options) return "not a packed skin";
    const TSkinDescription Description = TSkinDescription::FromBytes(*Package.Options, Budget);
    Store.LoadSkin(&Description, &Package, Budget);
    return "";
  } catch (const ESkinError& Error) {
    return Error.what();
  }
}

struct THostileSkin {
  const char* Name;
  std::function<TBytes()> Make;
  std::string Error;  // empty: the skin loads
  std::function<void(const TsSkinStore&)> CheckLoaded;
};

void PrintTo(const THostileSkin& Skin, std::ostream* Out) { *Out << Skin.Name; }

class SkinLoadMemory : public testing::TestWithParam<THostileSkin> {};

TEST_P(SkinLoadMemory, LoadsOrFailsWithItsTextUnderTheBound) {
  const THostileSkin& Skin = GetParam();
  TsSkinStore Store;
  ASSERT_EQ(LoadAsTheManagerDoes(Store, ParentChainSkin(2)), "");
  const TBytes Container = Skin.Make();
  CountingAllocator::ResetPeak();
  const std::size_t Before = CountingAllocator::HeldBytes();
  const std::string Outcome = LoadAsTheManagerDoes(Store, Container);
  EXPECT_LT(CountingAllocator::PeakBytes() - Before, MaxLoadPeak);
  EXPECT_EQ(Outcome, Skin.Error);
  if (Outcome.empty()) {
    if (Skin.CheckLoaded) Skin.CheckLoaded(Store);
  } else {
    EXPECT_GE(Store.GetSkinIndex("S1"), 0) << "the skin before the failed load is kept";
  }
}

const TsMaskData* PictureOf(const TsSkinStore& Store, const char* Section, const char* Key) {
  return Store.Mask(Store.GetMaskIndex(Section, Key));
}

INSTANTIATE_TEST_SUITE_P(
    Hostile, SkinLoadMemory,
    testing::Values(
        // 60 MB of gradient text: its points alone would be 96 MB in each of three states.
        THostileSkin{"SixtyMegabyteGradient", [] { return LongGradientSkin(6'000'000); }, SSkinTooLarge, {}},
        // 200 KB of gradient inherited by 1500 sections: each would parse it for itself.
        THostileSkin{"GradientInheritedByManySections", [] { return InheritedGradientSkin(20'000, 1'500); },
                     SSkinTooLarge, {}},
        // A million empty sections, each one data of its own in the store.
        THostileSkin{"AMillionSections", [] { return ManySectionsSkin(1'000'000); }, SSkinTooLarge, {}},
        // Ten million keys without value, 20 MB of text.
        THostileSkin{"TenMillionKeys", [] { return ManyKeysSkin(10'000'000); }, SSkinTooLarge, {}},
        // A picture value of twenty million words, 40 MB: only its first nine are read.
        THostileSkin{"ImageValueOfTwentyMillionWords", [] { return ManyWordsImageSkin(20'000'000); }, "",
                     [](const TsSkinStore& Store) { EXPECT_EQ(PictureOf(Store, "S", "K"), nullptr); }},
        // A 1-bit 8192 x 8192 picture: 8 MB in the file, 256 MiB of pixels; larger than a
        // skin picture may be, so it is no picture, refused on its header.
        THostileSkin{"OneBitPictureOf8192Square", [] { return OneBitPicturesSkin(1, 8192); }, "",
                     [](const TsSkinStore& Store) { EXPECT_EQ(PictureOf(Store, "S", "K0"), nullptr); }},
        // Four 1-bit 4096 x 4096 pictures of 64 MiB each: three fit what the load may hold
        // (224 MiB), the fourth does not.
        THostileSkin{"FourPicturesOf4096Square",
                     [] { return OneBitPicturesSkin(4, 4096); },
                     "The picture \"P3.BMP\" is too large to be loaded with the skin",
                     {}},
        // A 4096 x 4096 glow: 64 MiB of pixels and as much of rows while it is decoded.
        THostileSkin{"PngGlowOf4096Square", [] { return PngGlowSkin(4096); }, "",
                     [](const TsSkinStore& Store) {
                       const TsMaskData* Glow = PictureOf(Store, "BUTTON", "GLOW0");
                       ASSERT_NE(Glow, nullptr);
                       EXPECT_EQ(Glow->R, (TRect{0, 0, 4096, 4096}));
                     }},
        // A 4096 x 4096 master of the key colour: its key pixels are counted into a table as
        // large as the picture.
        THostileSkin{"KeyColouredMasterOf4096Square", [] { return KeyColouredMasterSkin(4096); }, "",
                     [](const TsSkinStore& Store) {
                       const TsMaskData* Border = PictureOf(Store, "S", "BORDERSMASK");
                       ASSERT_NE(Border, nullptr);
                       EXPECT_EQ(Border->CornerType, 1);
                     }}),
    [](const testing::TestParamInfo<THostileSkin>& Info) { return std::string(Info.param.Name); });

}  // namespace
