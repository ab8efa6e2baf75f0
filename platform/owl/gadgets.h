// Control bars and the status bar: windows holding gadgets (buttons,
// separators, texts). A button issues its command to the frame like a menu
// item; at idle time the bar runs each button's command enabler through the
// frame's routing and shows the state it asks for. Button faces are drawn by
// the layer from the face table (owl/resource.h).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/owl/window.h"

class QLabel;
class TGadgetWindow;

class TGadgetWindowFont {
 public:
  explicit TGadgetWindowFont(int pointSize = 10, bool bold = false, bool italic = false)
      : PointSize(pointSize), Bold(bold), Italic(italic) {}
  int PointSize;
  bool Bold;
  bool Italic;
};

class TGadget {
 public:
  enum TBorderStyle { None, Plain, Raised, Recessed, Embossed };
  explicit TGadget(int id = 0, TBorderStyle style = None) : Id(id), BorderStyle(style) {}
  virtual ~TGadget() = default;
  int GetId() const { return Id; }
  TGadgetWindow* GetGadgetWindow() const { return Window; }
  virtual void CommandEnable() {}
  bool GetEnabled() const { return Enabled; }
  virtual void SetEnabled(bool enabled);

 protected:
  friend class TGadgetWindow;
  virtual void Build(QWidget* bar) = 0;
  int Id;
  TBorderStyle BorderStyle;
  bool Enabled = true;
  TGadgetWindow* Window = nullptr;
  QWidget* Widget = nullptr;
};

class TSeparatorGadget : public TGadget {
 public:
  explicit TSeparatorGadget(int size = 6) : TGadget(0, None), Size(size) {}
  int Size;

 protected:
  void Build(QWidget* bar) override;
};

class TTextGadget : public TGadget {
 public:
  enum TAlign { Left, Center, Right };
  TTextGadget(int id = 0, TBorderStyle style = Recessed, TAlign align = Left, unsigned numChars = 10,
              const char* text = nullptr);
  const char* GetText() const { return Text.c_str(); }
  void SetText(const char* text);

 protected:
  void Build(QWidget* bar) override;
  void FitText(QLabel* label) const;
  TAlign Align;
  unsigned NumChars;
  std::string Text;
};

class TButtonGadget : public TGadget {
 public:
  enum TType { Command, Exclusive, NonExclusive };
  enum TState { Up, Down, Indeterminate };
  enum TShadowStyle { SingleShadow = 1, DoubleShadow = 2 };
  TButtonGadget(TResId bmpResId, int id, TType type = Command, bool enabled = false, TState state = Up,
                bool repeat = false);
  TState GetButtonState() const { return State; }
  void SetButtonState(TState state);
  TType GetButtonType() const { return Type; }
  void SetShadowStyle(TShadowStyle style) { Shadow = style; }
  TShadowStyle GetShadowStyle() const { return Shadow; }
  const TResId& GetResId() const { return ResId; }
  void SetEnabled(bool enabled) override;
  // Runs the button's enabler through the frame.
  void CommandEnable() override;
  // What a click does: exclusive buttons go down and release their group,
  // then the command goes to the frame.
  void Activate();

 protected:
  void Build(QWidget* bar) override;
  void Sync();
  TResId ResId;
  TType Type;
  TState State;
  bool Repeat;
  TShadowStyle Shadow = SingleShadow;
};

class TGadgetWindow : public TWindow {
 public:
  enum TTileDirection { Horizontal, Vertical };
  enum TPlacement { Before, After };
  TGadgetWindow(TWindow* parent = nullptr, TTileDirection direction = Horizontal,
                TGadgetWindowFont* font = nullptr, TModule* module = nullptr);
  ~TGadgetWindow() override;

  // The window owns the gadgets it holds.
  virtual void Insert(TGadget& gadget, TPlacement placement = After, TGadget* sibling = nullptr);
  TGadget* Remove(TGadget& gadget);
  TGadget* GadgetWithId(int id) const;
  TGadget* FirstGadget() const { return gadgets_.empty() ? nullptr : gadgets_.front().get(); }
  const std::vector<std::unique_ptr<TGadget>>& Gadgets() const { return gadgets_; }
  const TGadgetWindowFont& GetFont() const { return *font_; }
  // Refreshes the buttons' states from their enablers (first idle call).
  bool IdleAction(long idleCount) override;
  QWidget* MakeHost(QWidget* parent) override;
  void SetupWindow() override;
  // The frame the buttons' commands go to.
  TFrameWindow* GetFrame() const;

 protected:
  void BuildAll();
  TTileDirection Direction;
  std::unique_ptr<TGadgetWindowFont> font_;
  std::vector<std::unique_ptr<TGadget>> gadgets_;
};

class TControlBar : public TGadgetWindow {
 public:
  TControlBar(TWindow* parent = nullptr, TTileDirection direction = Horizontal, TGadgetWindowFont* font = nullptr,
              TModule* module = nullptr);
};

class TStatusBar : public TGadgetWindow {
 public:
  enum TModeIndicator { ExtendSelection = 1, CapsLock = 2, NumLock = 4, ScrollLock = 8, Overtype = 16,
                        RecordingMacro = 32 };
  TStatusBar(TWindow* parent = nullptr, TGadget::TBorderStyle borderStyle = TGadget::Recessed,
             unsigned modeIndicators = 0, TGadgetWindowFont* font = nullptr, TModule* module = nullptr);
  void SetHintText(const char* text);
  const std::string& GetHintText() const { return hint_; }
  unsigned GetModeIndicators() const { return modes_; }
  QWidget* MakeHost(QWidget* parent) override;
  void SetupWindow() override;

 private:
  unsigned modes_;
  std::string hint_;
};
