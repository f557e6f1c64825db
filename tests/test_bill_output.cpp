// The bill leaving the screen: the document read back from its PDF file, the clipboard's two
// forms, the failures of saving and printing, the cancelled print.
#include "screens/Unit2.h"
#include "screens/Unit3.h"
#include "screens/Unit4.h"
#include "screens/Unit5.h"
#include "screens/Unit6.h"
#include "screens/Unit8.h"
#include "support/Screens.h"
#include "support/TestEnv.h"

#include "core/DecimalSeparator.h"
#include "document/Printing.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>
#include <QTextTable>
#include <QTimer>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

using namespace vk;

namespace {

// Before any thread starts: a mount namespace of the suite's own, where it mounts small and
// read-only file systems that no one else sees. An ordinary user gets one inside a user namespace
// of their own, as its root.
bool mapIdentity(const char* file, const QByteArray& line) {
    QFile map(QString::fromLatin1(file));
    return map.open(QIODevice::WriteOnly) && map.write(line) == line.size();
}

// Whether the root is a mount point of its own: in a chroot it is a folder of another mount.
bool rootIsMountPoint() {
    QFile mounts(QStringLiteral("/proc/self/mountinfo"));
    if (!mounts.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : mounts.readAll().split('\n'))
        if (line.split(' ').value(4) == "/")
            return true;
    return false;
}

const bool OwnMounts = [] {
    // In a chroot a mount namespace of its own would hide the program's own path from it (the
    // kernel can no longer name the file it runs from the new root), and the root could not be
    // made private anyway: the superuser mounts in the namespace as it is, and the suite unmounts
    // what it mounted before it ends.
    if (!rootIsMountPoint())
        return geteuid() == 0;
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    if (unshare(CLONE_NEWNS) != 0) {
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !mapIdentity("/proc/self/setgroups", "deny") ||
            !mapIdentity("/proc/self/uid_map", "0 " + QByteArray::number(uid) + " 1") ||
            !mapIdentity("/proc/self/gid_map", "0 " + QByteArray::number(gid) + " 1"))
            return false;
    }
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}();

// A folder on a file system of its own: read-only, or of a few kilobytes.
bool mountTmpfs(const QString& folder, const char* options) {
    return QDir().mkpath(folder) &&
           mount("tmpfs", folder.toLocal8Bit().constData(), "tmpfs", 0, options) == 0;
}

// Calculates the first dish of a category screen with every price and the portions given.
template <class Screen>
void calculateFirstDish(Screen& screen, const QString& price, const QString& portions) {
    const DishPage& page = Screen::Pages.front();
    QStringList fields, texts;
    for (const char* field : fieldsInReadOrder(page.formula))
        fields << QString::fromUtf8(field), texts << price;
    fields << QString::fromUtf8(page.formula.portions), texts << portions;
    test::type(&screen, fields, texts);
    test::click(screen.template ctl<TBitBtn>(page.calculate));
}

// The dish name, portions and budget of a category's first page, as the page shows them.
template <class Screen> QStringList firstDishTexts(const Screen& screen) {
    const DishPage& page = Screen::Pages.front();
    const auto* sheet = screen.template ctl<TTabSheet>(page.sheet);
    return {sheet->PageControl()->tabText(sheet->PageControl()->indexOf(sheet)),
            screen.template ctl<TEdit>(page.formula.portions)->Text(),
            screen.template ctl<TEdit>(page.formula.budget)->Text()};
}

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("failed: ") + program + QString::fromLocal8Bit(process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The PDF's text lines as pdftotext lays them out, each with its runs of blanks made one.
QStringList pdfLines(const QString& pdf) {
    QStringList lines;
    for (const QString& line : run("pdftotext", {"-layout", pdf, "-"}).split('\n'))
        if (!line.simplified().isEmpty())
            lines << line.simplified();
    return lines;
}

// A row of cells as one line of the PDF's text: the cells with text, one blank between them.
QString asLine(const QStringList& cells) {
    QStringList filled;
    for (const QString& cell : cells)
        if (!cell.isEmpty())
            filled << cell;
    return filled.join(' ');
}

// Acts on the dialogs and menus the program puts up, as a user answers them: each waiting action
// runs once, on the first window of its type that is up in front (a popup menu, else the modal
// dialog) other than the one it was queued from.
class WindowDriver : public QObject {
  public:
    WindowDriver() {
        connect(&timer_, &QTimer::timeout, this, &WindowDriver::poll);
        timer_.start(20);
    }
    template <class Window> void whenUp(std::function<void(Window*)> act, QWidget* notThis = nullptr) {
        waiting_.push_back({[notThis](QWidget* up) { return qobject_cast<Window*>(up) && up != notThis; },
                            [act = std::move(act)](QWidget* up) { act(qobject_cast<Window*>(up)); }});
    }
    bool idle() const { return waiting_.empty() && running_.empty(); }
    void clear() { waiting_.clear(); }

  private:
    struct Waiting {
        std::function<bool(QWidget*)> matches;
        std::function<void(QWidget*)> act;
    };
    void poll() {
        QWidget* up = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                        : QApplication::activeModalWidget();
        if (!up || !up->isVisible())
            return;
        const auto found = std::find_if(waiting_.begin(), waiting_.end(),
                                        [up](const Waiting& waiting) { return waiting.matches(up); });
        if (found == waiting_.end())
            return;
        // The action runs from a timer of its own: it may open a dialog whose loop must go on
        // polling, and a timer does not fire again while its own handler runs.
        auto* runner = new QTimer(this);
        runner->setSingleShot(true);
        running_[runner] = {found->act, up};
        waiting_.erase(found);
        connect(runner, &QTimer::timeout, this, [this, runner] { run(runner); });
        runner->start(0);
    }
    void run(QTimer* runner) {
        const auto [act, up] = running_.at(runner);
        running_.erase(runner);
        runner->deleteLater();
        act(up);
    }
    QTimer timer_;
    std::vector<Waiting> waiting_;
    std::map<QTimer*, std::pair<std::function<void(QWidget*)>, QWidget*>> running_;
};

WindowDriver* driver = nullptr;

template <class Window> void whenUp(std::function<void(Window*)> act, QWidget* notThis = nullptr) {
    driver->whenUp<Window>(std::move(act), notThis);
}

// Saves through the file dialog, choosing the path there.
void saveThroughDialog(const QString& path) {
    whenUp<QFileDialog>([path](QFileDialog* dialog) {
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept();
    });
    Form6->action("ActSavePdf")->trigger();
}

} // namespace

class BillOutputTest : public QObject {
    Q_OBJECT

    std::optional<test::ScreenFixture> fx;
    std::optional<QTemporaryDir> outDir;
    WindowDriver windows;
    QString outPath() const { return outDir->path(); }

    // The four bill fields and the total.
    static QStringList billTexts() {
        return {Form6->Edit1->Text(), Form6->Edit2->Text(), Form6->Edit3->Text(), Form6->Edit4->Text(),
                Form6->Edit5->Text()};
    }

    // The typical use: one dish of each category calculated, the bill, its total, a hall.
    static void typicalUse() {
        calculateFirstDish(*Form2, "10", "2");
        calculateFirstDish(*Form3, "20", "3");
        calculateFirstDish(*Form4, "30", "1");
        calculateFirstDish(*Form5, "12,5", "4");
        Form6->Show();
        test::click(Form6->BitBtn2);
        test::click(Form8->Image9);
        test::click(Form6->Button1);
    }

    // The rows the bill's screens show, as the document must carry them: the categories with
    // their sums and first dishes, the total and the hall.
    static QList<QStringList> screenRows(const QString& total, const QString& hall) {
        const QStringList dishes[] = {firstDishTexts(*Form2), firstDishTexts(*Form3), firstDishTexts(*Form4),
                                      firstDishTexts(*Form5)};
        const TLabel* names[] = {Form6->Label2, Form6->Label3, Form6->Label4, Form6->Label5};
        QList<QStringList> rows;
        for (int i = 0; i < 4; ++i) {
            rows << QStringList{names[i]->Caption(), billTexts().at(i)};
            if (dishes[i].at(2) != "0")
                rows << dishes[i];
        }
        return rows << QStringList{"Итого", total} << QStringList{"Зал", hall};
    }

  private slots:
    void init() {
        driver = &windows;
        setDecimalSeparator(',');
        fx.emplace(test::DataDir::Empty, [](const test::DataDir& data) {
            QVERIFY(data.writePicture("img/st.jpg", {30, 20}, Qt::darkCyan));
            QVERIFY(data.writePicture("img/3.jpg", {40, 25}, Qt::darkMagenta));
        });
        fx->recorder().clear(); // the music's files are not in this data folder
        outDir.emplace();
        qputenv("HOME", outPath().toLocal8Bit());
    }
    void cleanup() {
        QVERIFY2(windows.idle(), "a dialog or menu the test waited for did not come up");
        windows.clear();
        fx.reset();
        outDir.reset();
    }

    // The document read back from the PDF: every figure the screens' text, in the rows the
    // clipboard gives as well.
    void documentAsTheScreensShowIt_data() {
        QTest::addColumn<QString>("use");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("hall");
        QTest::addColumn<bool>("hallPicture");
        QTest::addColumn<int>("dishes");
        // clang-format off
        QTest::newRow("typical use") << "typical" << "" << "img/3.jpg" << true << 4;
        QTest::newRow("nothing calculated") << "none" << "Итог не рассчитан" << "Зал не выбран" << false << 0;
        QTest::newRow("a dish changed after the total") << "stale" << "Итог не рассчитан" << "img/3.jpg" << true << 4;
        QTest::newRow("fallback hall after Ok without a choice") << "fallback" << "" << "Зал не выбран" << false << 1;
        // clang-format on
    }
    void documentAsTheScreensShowIt() {
        QFETCH(QString, use);
        QFETCH(QString, total);
        QFETCH(QString, hall);
        QFETCH(bool, hallPicture);
        QFETCH(int, dishes);
        if (use == "none") {
            Form6->Show();
        } else if (use == "fallback") {
            calculateFirstDish(*Form2, "10", "2");
            Form6->Show();
            test::click(Form6->BitBtn2);
            test::click(Form6->Button1); // no hall chosen: the message, then the fallback picture
        } else {
            typicalUse();
        }
        if (use == "stale") {
            Form6->Hide();
            calculateFirstDish(*Form3, "25", "3");
            Form6->Show();
        }
        if (total.isEmpty())
            total = Form6->Edit5->Text();
        const QStringList before = billTexts();

        const QString pdf = QDir(outPath()).filePath("Счет.pdf");
        saveThroughDialog(pdf);
        QCOMPARE(fx->recorder().errors().join('\n'), QString());
        QCOMPARE(billTexts(), before);

        static const QRegularExpression madeLine(R"(^Составлен \d\d\.\d\d\.\d{4} \d\d:\d\d$)");
        static const QRegularExpression onePage("Pages: +1\n");
        const QStringList lines = pdfLines(pdf);
        QCOMPARE(lines.value(0), QStringLiteral("Вкуснелла"));
        QVERIFY2(madeLine.match(lines.value(1)).hasMatch(), qPrintable(lines.value(1)));
        const QList<QStringList> rows = screenRows(total, hall);
        QCOMPARE(rows.size(), 4 + dishes + 2); // the categories, the dishes calculated, total and hall
        for (const QStringList& row : rows)
            QVERIFY2(lines.contains(asLine(row)), qPrintable(asLine(row) + " not in:\n" + lines.join('\n')));
        QCOMPARE(lines.contains("Ни одно блюдо не рассчитано: все бюджеты равны нулю"), use == "none");

        // The clipboard: the same rows, as tab-separated text and as an HTML table.
        Form6->action("ActCopy")->trigger();
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        QStringList tsv = copied->text().split('\n', Qt::SkipEmptyParts);
        QCOMPARE(tsv.size(), lines.size());
        QTextDocument html;
        html.setHtml(copied->html());
        const QTextTable* table = html.rootFrame()->childFrames().isEmpty()
                                      ? nullptr
                                      : qobject_cast<QTextTable*>(html.rootFrame()->childFrames().front());
        QVERIFY(table);
        for (qsizetype r = 0; r < tsv.size(); ++r) {
            const QStringList cells = tsv.at(r).split('\t');
            // The line of the time it was made: the copy's minute may have turned since the file's.
            if (r == 1)
                QVERIFY2(madeLine.match(asLine(cells)).hasMatch(), qPrintable(asLine(cells)));
            else
                QCOMPARE(asLine(cells), lines.at(r));
            QStringList htmlCells;
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(static_cast<int>(r), c);
                if (cell.column() == c)
                    htmlCells << cell.firstCursorPosition().block().text();
            }
            QCOMPARE(asLine(htmlCells), asLine(cells));
        }

        // Fonts embedded, the hall's picture on the page where the bill shows one.
        const QStringList fonts = run("pdffonts", {pdf}).split('\n', Qt::SkipEmptyParts).mid(2);
        QVERIFY(!fonts.isEmpty());
        for (const QString& font : fonts)
            QVERIFY2(font.simplified().split(' ').contains("yes"), qPrintable(font));
        QVERIFY(run("pdftoppm", {"-r", "30", "-png", "-singlefile", pdf, QDir(outPath()).filePath("page")})
                    .isEmpty());
        const QImage page(QDir(outPath()).filePath("page.png"));
        QVERIFY(!page.isNull());
        bool magenta = false;
        for (int y = 0; y < page.height() && !magenta; ++y)
            for (int x = 0; x < page.width() && !magenta; ++x)
                magenta = qAbs(page.pixelColor(x, y).red() - 128) < 20 &&
                          page.pixelColor(x, y).green() < 20 && qAbs(page.pixelColor(x, y).blue() - 128) < 20;
        QCOMPARE(magenta, hallPicture);
        QVERIFY(run("pdfinfo", {pdf}).contains(onePage));
    }

    // A budget far too long for its box goes on the document whole; a bill longer than a page
    // goes on with the header repeated.
    void longContentIsPrintedWhole() {
        const QString longBudget = QString("1234567890").repeated(12);
        Form2->ctl<TEdit>(TForm2::Pages.front().formula.budget)->setText(longBudget);
        for (const DishPage& page : TForm5::Pages)
            Form5->ctl<TEdit>(page.formula.budget)->setText(QString("7").repeated(300));
        Form6->Show();
        const QString pdf = QDir(outPath()).filePath("Счет.pdf");
        saveThroughDialog(pdf);
        QCOMPARE(fx->recorder().errors().join('\n'), QString());
        static const QRegularExpression blank("\\s");
        static const QRegularExpression severalPages("Pages: +[2-9]\n");
        const QString text = run("pdftotext", {pdf, "-"});
        QString joined = text;
        joined.remove(blank);
        QVERIFY2(joined.contains(longBudget), qPrintable(text));
        QCOMPARE(joined.count(QString("7").repeated(300)), 4);
        QVERIFY(run("pdfinfo", {pdf}).contains(severalPages));
        QCOMPARE(text.count("Блюдо"), text.count('\f'));
        QCOMPARE(text.count("Вкуснелла"), text.count('\f'));
    }

    // The keys and the context menu: Ctrl+C copies the bill unless an edit box holds a selection,
    // the menu comes by right click, Menu key and Shift+F10 with each entry's keys shown.
    void keysCopyTheBill_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("selection");
        QTest::addColumn<bool>("billCopied");
        QTest::newRow("a button in focus") << "BitBtn2" << false << true;
        QTest::newRow("a sum field in focus, nothing selected") << "Edit1" << false << true;
        QTest::newRow("a sum field holding a selection") << "Edit1" << true << false;
    }
    void keysCopyTheBill() {
        QFETCH(QString, focus);
        QFETCH(bool, selection);
        QFETCH(bool, billCopied);
        typicalUse();
        QVERIFY(test::showAndWait(Form6));
        QGuiApplication::clipboard()->setText("before");
        QWidget* target = Form6->find(focus.toUtf8().constData());
        target->setFocus(Qt::OtherFocusReason);
        QCOMPARE(Form6->Edit1->hasSelectedText(), false);
        if (selection)
            Form6->Edit1->selectAll();
        QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
        const QString copied = QGuiApplication::clipboard()->text();
        QCOMPARE(copied.startsWith("Вкуснелла\n"), billCopied);
        if (selection)
            QCOMPARE(copied, Form6->Edit1->Text());
        QCOMPARE(fx->recorder().errors().join('\n'), QString());
    }

    void contextMenuShowsTheActionsWithTheirKeys_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("right click on the background") << "right click";
        QTest::newRow("right click on a label") << "label";
        QTest::newRow("Shift+F10") << "Shift+F10";
    }
    void contextMenuShowsTheActionsWithTheirKeys() {
        QFETCH(QString, how);
        typicalUse();
        QVERIFY(test::showAndWait(Form6));
        Form6->BitBtn2->setFocus(Qt::TabFocusReason);
        QStringList entries;
        QImage withKeys, withoutKeys;
        whenUp<QMenu>([&](QMenu* menu) {
            for (const QAction* action : menu->actions())
                entries << action->text() + '\t' + action->shortcut().toString();
            withKeys = menu->grab().toImage();
            for (QAction* action : menu->actions())
                action->setShortcutVisibleInContextMenu(false);
            menu->adjustSize();
            withoutKeys = menu->grab().toImage();
            for (QAction* action : menu->actions())
                action->setShortcutVisibleInContextMenu(true);
            // Down to the second entry, Enter: the save, whose dialog is then cancelled.
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        bool saveOffered = false;
        whenUp<QFileDialog>([&saveOffered](QFileDialog* dialog) {
            saveOffered = dialog->selectedFiles().value(0).endsWith("/Счет.pdf");
            dialog->reject();
        });
        if (how == "Shift+F10")
            QTest::keyClick(Form6->BitBtn2, Qt::Key_F10, Qt::ShiftModifier);
        else {
            // What the platform gives a right click (the desktop run clicks for real): the menu
            // event to the widget under the pointer.
            QWidget* under = how == "label" ? static_cast<QWidget*>(Form6->Label6) : Form6->client();
            const QPoint at = how == "label" ? QPoint(5, 5) : QPoint(20, 520);
            QContextMenuEvent click(QContextMenuEvent::Mouse, at, under->mapToGlobal(at));
            QApplication::sendEvent(under, &click);
        }
        QTRY_VERIFY(driver->idle());
        QVERIFY(saveOffered);
        QCOMPARE(entries, (QStringList{"Печать…\tCtrl+P", "Сохранить в PDF…\tCtrl+S", "Копировать\tCtrl+C"}));
        // The keys are drawn: without them the menu is narrower.
        QVERIFY2(withKeys.width() > withoutKeys.width(), qPrintable(QString::number(withKeys.width())));
        QCOMPARE(fx->recorder().errors().join('\n'), QString());
    }

    // A screen reader learns of the commands from the bill's description: each entry with its keys.
    void descriptionNamesTheCommands_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("print") << "ActPrint";
        QTest::newRow("save as PDF") << "ActSavePdf";
        QTest::newRow("copy") << "ActCopy";
    }
    void descriptionNamesTheCommands() {
        QFETCH(QString, action);
        const QAction* command = Form6->action(action.toUtf8().constData());
        const QAccessibleInterface* bill = QAccessible::queryAccessibleInterface(&*Form6);
        QVERIFY(bill);
        const QString description = bill->text(QAccessible::Description);
        QVERIFY2(description.contains(command->text() + ' ' + command->shortcut().toString()),
                 qPrintable(description));
    }

    // What goes wrong: a box saying which and why, the figures unchanged, nothing left under the
    // chosen name but what was there.
    void failuresLeaveEverythingAsItWas_data() {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("error");
        QTest::newRow("folder not writable") << "read-only"
                                             << "Read-only file system";
        QTest::newRow("disk full") << "full"
                                   << "No space left on device";
        QTest::newRow("name exists, overwriting refused") << "exists"
                                                          << "";
        QTest::newRow("printer fails") << "printer"
                                       << "Печать не удалась: принтер «%1» не принял документ";
    }
    void failuresLeaveEverythingAsItWas() {
        QFETCH(QString, failure);
        QFETCH(QString, error);
        QVERIFY2(OwnMounts, "no mount namespace of the suite's own");
        typicalUse();
        const QStringList before = billTexts();
        const QString folder = QDir(outPath()).filePath(failure);
        QVERIFY(QDir().mkpath(folder));
        if (failure == "read-only")
            QVERIFY(mountTmpfs(folder, "ro,size=64k"));
        if (failure == "full")
            QVERIFY(mountTmpfs(folder, "size=8k"));
        const QString path = QDir(folder).filePath("Счет.pdf");
        const QByteArray old = "the document that was here";
        if (failure == "exists") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
        }

        if (failure == "printer") {
            whenUp<QPrintPreviewDialog>([path](QPrintPreviewDialog* preview) {
                preview->printer()->setOutputFileName(QDir(path).filePath("in-no-folder.pdf"));
                preview->findChild<QPrintPreviewWidget*>()->print();
                preview->accept();
            });
            Form6->action("ActPrint")->trigger();
            error = error.arg(QDir(path).filePath("in-no-folder.pdf"));
        } else if (failure == "exists") {
            whenUp<QFileDialog>([path](QFileDialog* dialog) {
                whenUp<QMessageBox>(
                    [](QMessageBox* box) {
                        QVERIFY(box->text().contains("Счет.pdf"));
                        box->button(QMessageBox::No)->click();
                        whenUp<QFileDialog>([](QFileDialog* again) { again->reject(); });
                    },
                    dialog);
                dialog->selectFile(path);
                static_cast<QDialog*>(dialog)->accept();
            });
            Form6->action("ActSavePdf")->trigger();
        } else {
            saveThroughDialog(path);
            error = QStringLiteral("Не удалось сохранить «%1»: %2").arg(path, error);
        }

        QCOMPARE(fx->recorder().errors().join('\n'), error.isEmpty() ? QString() : error + '.');
        QCOMPARE(billTexts(), before);
        const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(left, failure == "exists" ? QStringList{"Счет.pdf"} : QStringList());
        if (failure == "exists") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), old);
        }
        if (failure == "read-only" || failure == "full")
            QCOMPARE(umount(folder.toLocal8Bit().constData()), 0);
    }

    // Cancelling the print dialog, then the preview, prints nothing and changes nothing.
    void cancelledPrintLeavesEverythingAsItWas() {
        typicalUse();
        const QStringList before = billTexts();
        bool printDialogShown = false;
        whenUp<QPrintPreviewDialog>([&printDialogShown](QPrintPreviewDialog* preview) {
            whenUp<QPrintDialog>(
                [&printDialogShown, preview](QPrintDialog* dialog) {
                    printDialogShown = true;
                    dialog->reject();
                    whenUp<QPrintPreviewDialog>([](QPrintPreviewDialog* again) { again->reject(); });
                    (void)preview;
                },
                preview);
            const QList<QAction*> actions = preview->findChildren<QAction*>();
            const auto print = std::find_if(actions.begin(), actions.end(), [](const QAction* action) {
                return action->text() == QCoreApplication::translate("QPrintPreviewDialog", "Print");
            });
            QVERIFY(print != actions.end());
            (*print)->trigger();
        });
        Form6->action("ActPrint")->trigger();
        QVERIFY(printDialogShown);
        QVERIFY(printModuleOpened());
        QCOMPARE(fx->recorder().errors().join('\n'), QString());
        QCOMPARE(billTexts(), before);
        QCOMPARE(QDir(outPath()).entryList(QDir::Files), QStringList());
    }
};

QTEST_MAIN(BillOutputTest)
#include "test_bill_output.moc"
