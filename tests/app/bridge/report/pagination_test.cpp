// Where the report's items land: page by page, top down, and the one item
// that is stacked up from the bottom of the first page.
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include "bridge/report/pdf_controller.h"
#include "bridge/shell/context.h"
#include "../strings/marking_translator.h"

using namespace vyk3_qml_cpp;

namespace {

// Records the page number and the y value that paint was called with. The defaulted == lets
// EXPECT_EQ compare whole vectors of placements.
struct placement {
    int page;
    int y;
    bool operator==(const placement&) const = default;
};

/// Records on which page and at which height it was painted.
class fake_item : public pdf_item {
public:
    // page points at the layout's page counter, so each paint records the page that is current at
    // that moment.
    fake_item(int height, int anchor_value, const int* page) : page_(page) {
        // Only the height matters to the layout. The width of 100 is never read by these checks.
        rect = QRectF(0, 0, 100, height);
        anchor = anchor_value;
    }
    // Every paint call is recorded, and the test requires exactly one per item.
    void paint(QPainter&, int y) override { placed.push_back({*page_, y}); }

    std::vector<placement> placed;

private:
    const int* page_;
};

constexpr int page_height = 1000;

struct layout {
    int page = 0;
    std::vector<std::shared_ptr<fake_item>> fakes;
    pdf_item_list items;

    void add(int height, int anchor = pdf_item::anchor_top) {
        // fakes keeps the typed pointers for reading placed, while items holds the same objects as
        // pdf_item pointers for the painter.
        fakes.push_back(std::make_shared<fake_item>(height, anchor, &page));
        items.push_back(fakes.back());
    }
    void add_page_break() { items.push_back(std::make_shared<pdf_page_break>(page_height)); }
    void paint() {
        // The 10 by 10 image only gives the painter a device to work on. Nothing drawn on it is
        // checked.
        QImage image(10, 10, QImage::Format_ARGB32);
        QPainter painter(&image);
        // The new-page callback increments the counter that the fakes read.
        pdf_controller::paint_items(items, painter, page_height, [this] { ++page; });
    }
};

}  // namespace

TEST(report_pagination, places_items_down_the_pages) {
    struct row {
        std::string name;
        std::function<void(layout&)> build;
        std::vector<placement> expected;  // of the fake items, in order
        int pages;                        // new pages opened
    };
    const std::vector<row> rows{
        {"an item that overflows opens a page",
         [](layout& l) {
             // 600 + 300 = 900 still fits in 1000. Adding 200 would reach 1100, so the third item
             // starts page 1 at y 0.
             l.add(600);
             l.add(300);
             l.add(200);
         },
         {{0, 0}, {0, 600}, {1, 0}},
         1},
        {"an item that just fits stays",
         [](layout& l) {
             l.add(600);
             // 600 + 400 = 1000 equals the page height and still stays on page 0.
             l.add(400);
         },
         {{0, 0}, {0, 600}},
         0},
        {"a page break at the top of a page leaves it blank",
         [](layout& l) {
             l.add_page_break();
             l.add(10);
         },
         {{1, 0}},
         1},
        {"a page break below an item only ends that page",
         [](layout& l) {
             l.add(100);
             l.add_page_break();
             l.add(10);
         },
         {{0, 0}, {1, 0}},
         1},
        {"bottom-anchored items stack up from the bottom, apart from the flow",
         [](layout& l) {
             l.add(100);
             // The first stacks up from the bottom at 1000 - 50 = 950, the second at 950 - 30 =
             // 920, while the top flow goes on at 100.
             l.add(50, pdf_item::anchor_bottom);
             l.add(30, pdf_item::anchor_bottom);
             l.add(100);
         },
         {{0, 0}, {0, 950}, {0, 920}, {0, 100}},
         0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        layout l;
        r.build(l);
        l.paint();
        std::vector<placement> placed;
        for (const auto& f : l.fakes) {
            // An item that was skipped or painted twice stops this case here.
            ASSERT_EQ(f->placed.size(), 1u);
            placed.push_back(f->placed.front());
        }
        EXPECT_EQ(placed, r.expected);
        // Counts how many times the new-page callback ran.
        EXPECT_EQ(l.page, r.pages);
    }
}

TEST(report_items, with_every_option_off_hold_the_logo_and_two_new_lines) {
    context gui;
    pdf_controller writer(gui);
    vyk::file project;
    // All six report options are off.
    const pdf_export_settings none{false, false, false, false, false, false};
    const pdf_item_list items = writer.make_report_items(project, none, {}, 700, 1000);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_NE(dynamic_cast<pdf_svg*>(items[0].get()), nullptr);
    EXPECT_GT(items[0]->height(), 0) << "the logo resource is found";
    EXPECT_NE(dynamic_cast<pdf_new_line*>(items[1].get()), nullptr);
    // The same shared_ptr appears twice, not two equal items.
    EXPECT_EQ(items[1], items[2]) << "one new line serves the whole report";
    EXPECT_EQ(items[1]->height(), 10);
}

TEST(report_items, measure_their_wrapped_text_and_take_no_room_without_a_picture) {
    const QString words = QStringLiteral("a long title that has to wrap over several lines of the page");
    const pdf_title one_line(words, 5000, false, false, 12, pdf_item::anchor_top);
    const pdf_title wrapped(words, 150, false, false, 12, pdf_item::anchor_top);
    // At width 150 the title wraps onto several lines, so it is much taller than at width 5000.
    EXPECT_GT(wrapped.height(), 2 * (one_line.height() - 9));
    const pdf_text empty(QString(), 500);
    // Even an empty text takes some height.
    EXPECT_GT(empty.height(), 5);
    const pdf_img missing(QStringLiteral(":/imgs/devices/device_no_such_model.png"), 700, 500);
    // An image resource that cannot be found takes no room.
    EXPECT_EQ(missing.height(), 0);
}

// A device the painter cannot begin on stands for pages that cannot be made:
// the user is told in the program's language, not in the painter's.
TEST(report_pagination, pages_that_cannot_be_begun_are_said_in_the_programs_words) {
    // QPainter cannot begin on a device whose paint engine is null.
    struct without_engine : QPaintDevice {
        QPaintEngine* paintEngine() const override { return nullptr; }
    } device;
    vyk::testing::marking_translator translator;
    QCoreApplication::installTranslator(&translator);
    layout l;
    l.add(100);
    QString said;
    try {
        // The message is accepted whether paint_pages returns it or throws it.
        said = pdf_controller::paint_pages(l.items, device, page_height, [] {});
    } catch (const std::exception& e) {
        said = QString::fromUtf8(e.what());
    }
    // Removed right after the call, so later tests see untranslated texts.
    QCoreApplication::removeTranslator(&translator);
    // The marked text shows that the message was translated in the pdf_controller context through
    // the installed translator.
    EXPECT_EQ(said.toStdString(), "xx|vyk3_qml_cpp::pdf_controller|The report could not be made.");
    EXPECT_TRUE(l.fakes[0]->placed.empty()) << "nothing is painted";
}
