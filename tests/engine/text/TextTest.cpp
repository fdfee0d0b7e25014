/*
 * Checks text by the sizes that labels report and by the box of pixels drawn in one exact colour,
 * and checks glyph atlases and font files directly. Most expectations compare one measured text
 * with another, so they hold whatever the font's exact widths are. The damaged fonts are made from
 * the packaged ones, which are read before anything is written over them.
 */
#include <algorithm>
#include <map>
#include <vector>

#include "engine/Ui.h"
#include "engine/text/GlyphAtlas.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class TextTest : public EngineTest {
protected:
    // The box around the pixels of exactly that colour.
    static Rect inkOf(Color color) {
        const Screenshot shot = screenshot();
        Vec2 low(1e6f), high(0);
        for (int i = 0; i < shot.width * shot.height; ++i) {
            const Vec2 point(i % shot.width, i / shot.width);
            // Only exact matches count, so blended edge pixels fall outside the box. Adding 1
            // takes in the whole pixel: a single one gives a size of 1 by 1. With no match the
            // size comes out negative.
            if (shot.at(point) == color) low = glm::min(low, point), high = glm::max(high, point + 1.f);
        }
        return {low, high - low};
    }
    // The label is measured without being added to the scene.
    static Vec2 sizeOf(std::string_view text) { return Label::create(text, 100)->getContentSize(); }
};

constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0};

TEST_F(TextTest, LabelIsCentredOnItsPlaceWithinItsOutline) {
    Label* label = scene->addChild(Label::create("HOH", 60));
    label->setPosition({300, 500});
    label->setOutline(kRed);
    const Rect letters = inkOf(kWhite);
    EXPECT_THAT(letters.centre(), IsWithin(4, 300, 500));
    EXPECT_NEAR(letters.size.y, 39, 2);
    // The outline adds about 4 on each side, so 8 to both width and height.
    EXPECT_THAT(inkOf(kRed).size - letters.size, IsWithin(3, 8, 8));
}

TEST_F(TextTest, MeasuresKerningLinesAndUtf8) {
    EXPECT_LT(sizeOf("AV").x, sizeOf("A").x + sizeOf("V").x - 1);
    EXPECT_THAT(sizeOf("e\nwide"), IsAt(sizeOf("wide").x, 2 * sizeOf("e").y));
    EXPECT_NEAR(sizeOf("é").x, sizeOf("e").x, 1);
    // The first two bytes of a three-byte character count as one replacement character.
    EXPECT_EQ(sizeOf("\xe2\x82"), sizeOf("\ufffd"));
}

TEST_F(TextTest, WrapsAtWordsAndCutsOneThatIsTooLong) {
    Label* label = Label::create("one two three", 100);
    // There is room for "th" on the first line, so only a break between words gives the expected
    // size.
    label->setWrapWidth(sizeOf("one two th").x);
    EXPECT_EQ(label->getContentSize(), sizeOf("one two\nthree"));
    label->setText("mmmmm");
    // No word break can help here, so the word is cut after every second letter, with one unit to
    // spare in the width.
    label->setWrapWidth(sizeOf("mm").x + 1);
    EXPECT_EQ(label->getContentSize(), sizeOf("mm\nmm\nm"));
}

TEST_F(TextTest, GlyphsAreRasterisedOnceForThePixelScale) {
    const Picture first = trueTypeFont(30)->glyph('7', 1, false).picture;
    const Picture again = trueTypeFont(30)->glyph('7', 1, false).picture;
    EXPECT_EQ(first.texture, again.texture);
    EXPECT_EQ(first.rect.origin, again.rect.origin);
    // Twice the pixel scale gives about twice the pixels, while the place stays in the label's
    // units: times 2 it is exactly the picture's size.
    const Glyph dense = trueTypeFont(30)->glyph('7', 2, false);
    EXPECT_NEAR(dense.picture.size().y, 2 * first.size().y, 4);
    EXPECT_EQ(dense.place.size * 2.f, dense.picture.size());
}

// A few words take a small texture of the driver's memory; as pages fill, each next one is larger.
TEST_F(TextTest, GlyphsFillPagesThatGrowWithoutOverlapping) {
    std::map<const Texture*, std::vector<Rect>> pages;
    // Pages in the order in which glyphs first landed on them, which the map, sorted by pointer,
    // can't tell.
    std::vector<const Texture*> order;
    for (const float size : {20, 60, 160}) {
        for (char32_t character = '!'; character <= '~'; ++character) {
            // A pixel scale of its own starts with a fresh atlas.
            const Picture picture = trueTypeFont(size)->glyph(character, 1.25f, true).picture;
            ASSERT_TRUE(picture) << static_cast<char>(character);
            if (!pages.contains(picture.texture)) order.push_back(picture.texture);
            pages[picture.texture].push_back(picture.rect);
        }
    }
    EXPECT_EQ(order.front()->size(), Vec2(GlyphAtlas::kFirstPageSide));
    EXPECT_EQ(order.back()->size(), Vec2(GlyphAtlas::kPageSide));
    EXPECT_TRUE(std::ranges::is_sorted(order, {}, [](const Texture* page) { return page->size().x; }));
    for (const auto& [page, rects] : pages) {
        for (auto rect = rects.begin(); rect != rects.end(); ++rect) {
            EXPECT_TRUE(Rect({}, page->size()).contains(rect->origin) && Rect({}, page->size()).contains(rect->end()));
            // Starting after rect compares each pair once and never a glyph with itself.
            for (auto other = std::next(rect); other != rects.end(); ++other) EXPECT_FALSE(rect->overlaps(*other));
        }
    }
}

TEST_F(TextTest, RichTextIsOneLineUntilItHasASize) {
    RichText* text = scene->addChild(RichText::create());
    text->setPosition({320, 480});
    text->append({0, kRed, 255, "HHH ", "", 40});
    text->append({1, kGreen, 255, "HHH", "", 40});
    EXPECT_EQ(text->getText(), "HHH HHH");
    EXPECT_GT(inkOf(kGreen).origin.x, inkOf(kRed).end().x);
    text->setContentSize({120, 200});
    // The box of 120 by 200 is centred on (320, 480), so its left edge is at 260 and its top at
    // 580. Both words start near that edge, the green one a line of about 46 lower.
    EXPECT_THAT(inkOf(kRed).origin, IsWithin(5, 263, 543));
    EXPECT_THAT(inkOf(kGreen).origin, IsWithin(5, 263, 497));
}

TEST_F(TextTest, BitmapFontPlacesItsGlyphsAndRefusesBadFiles) {
    writePng("page.png", 20, 20, {255, 0, 0, 255});
    const std::string head = "common lineHeight=30 base=25\npage id=0 file=\"page.png\"\n";
    assets.write("a.fnt", head +
                              "char id=49 x=0 y=0 width=10 height=20 xoffset=2 yoffset=4 xadvance=14 page=0\n"
                              "kerning first=49 second=49 amount=-2\n");
    BitmapLabel* label = scene->addChild(BitmapLabel::create("11", "a.fnt"));
    label->setAnchorPoint({0, 0});
    // Two advances of 14 less the kerning of 2 give 26, and the height is the lineHeight.
    EXPECT_THAT(label->getContentSize(), IsAt(26, 30));
    // The glyph's top is 4 below the line's top at 30, so its bottom is at 30 - 4 - 20 = 6. The
    // second glyph starts at 14 - 2 + 2 = 14 and ends at 24, which makes the ink 22 wide.
    EXPECT_THAT(inkOf(kRed).origin, IsAt(2, 6));
    EXPECT_THAT(inkOf(kRed).size, IsAt(22, 20));

    // In turn: no glyphs at all, a glyph that reaches x 25 on a page 20 wide, and a page that the
    // head doesn't declare.
    for (const char* bad : {"", "char id=49 x=15 width=10 height=5", "char id=49 page=7"})
        EXPECT_EQ(parseBitmapFont(head + bad, ""), nullptr) << bad;
    EXPECT_THAT(BitmapLabel::create("1", "absent.fnt")->getContentSize(), IsAt(0, 0));
}

// A package's font that was cut short or garbled is refused and reported, as any other damaged file is.
TEST_F(TextTest, DamagedFontsAreRefusedAndReported) {
    const auto whole = [](std::string_view name) { return readAsset(name).value_or(""); };
    const std::string fnt = whole("fonts/num.fnt"), ttf = whole("fonts/Play-Bold.ttf");
    const std::pair<const char*, std::string> damagedBitmapFonts[] = {
        {"fonts/cut-in-half.fnt", fnt.substr(0, fnt.size() / 2)},
        {"fonts/cut-in-a-line.fnt", fnt.substr(0, fnt.rfind("xadvance"))},
        {"fonts/garbled-header.fnt", std::string(64, 'x') + fnt.substr(64)},
        {"fonts/garbled-number.fnt", std::string(fnt).replace(fnt.find("lineHeight=") + 12, 1, "#")},
    };
    for (const auto& [name, bytes] : damagedBitmapFonts) {
        assets.write(name, bytes);
        EXPECT_EQ(bitmapFont(name), nullptr) << name;
        EXPECT_TRUE(missingAssets().contains(name)) << name;
    }
    // The same bytes undamaged load under a new name, so the refusals above are due to the damage.
    assets.write("fonts/whole.fnt", fnt);
    EXPECT_NE(bitmapFont("fonts/whole.fnt"), nullptr);

    // trueTypeFont takes no file name, so the cut font has to be written under the packaged one's
    // own.
    assets.write("fonts/Play-Bold.ttf", ttf.substr(0, ttf.size() / 2));
    EXPECT_EQ(trueTypeFont(30), nullptr);
    EXPECT_TRUE(missingAssets().contains("fonts/Play-Bold.ttf"));
    // The four bitmap fonts and the one cut here, so the whole one was not reported.
    EXPECT_THAT(missingAssets(), testing::SizeIs(std::size(damagedBitmapFonts) + 1));
}

}  // namespace
