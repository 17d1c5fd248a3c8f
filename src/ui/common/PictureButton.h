#pragma once

#include <QToolButton>

namespace lumicor {

// A flat button with a glyph and a left-aligned caption, in the configurator's colours:
// pressed orange, light-blue highlight under the mouse.
class PictureButton : public QToolButton {
    Q_OBJECT
public:
    // glyph names an SVG in the program's glyph set (":/glyphs/<glyph>.svg").
    PictureButton(const QString& glyph, QWidget* parent = nullptr);
    // A button named as its control ("Btn_User_Add").
    static PictureButton* named(const char* objectName, const char* glyph, QWidget* parent);
    // A named square button that shows only its glyph.
    static PictureButton* iconOnly(const char* objectName, const char* glyph, int size, QWidget* parent);

protected:
    // Enter and Return press the focused button, as Space does (not the window's default button).
    void keyPressEvent(QKeyEvent* event) override;
};

// The glyph set's icon of that name.
QIcon glyphIcon(const QString& glyph);

}  // namespace lumicor
