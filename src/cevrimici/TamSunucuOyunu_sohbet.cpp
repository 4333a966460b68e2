// The online messages screen: chat lines built from the server's world view, free text and quick phrases
// sent as commands, the unsent draft kept across redraws, and the chat-safety overlay's factory.
#include "cevrimici/HazirMesajlar.hpp"
#include "cevrimici/KaleAdlari.hpp"
#include "cevrimici/SohbetGuvenligi.hpp"
#include "cevrimici/TamSunucuOyunu.hpp"
#include "cevrimici/metin_kirpma.hpp"
#include "cevrimici/sohbet_kayitlari.hpp"

#include "arayuz/giris_menusu_araclari.hpp"
#include "yerellestirme/DilArayuzu.hpp"

namespace oyun {

namespace {

using cevrimici::kirp;

// Layer name that marks the message screen. bolum_secim_katmani can hold another screen, so the
// draft rescue, the quick send and the clearing after a send compare against this before they
// touch any control.
constexpr const char* MESAJ_EKRANI = "MESAJLASMA_KATMANI";
const motor::Color IPUCU_RENGI = motor::Color::rgba8(0x8c, 0x88, 0x80);

// Null covers three cases at once: no layer, no child of that name, or a child of another type, so
// callers need a single check.
motor::LineEdit* girdi(motor::Node* katman, std::string_view ad)
{
    return katman ? dynamic_cast<motor::LineEdit*>(katman->find_child(ad, false)) : nullptr;
}

motor::OptionButton* secici(motor::Node* katman, std::string_view ad)
{
    return katman ? dynamic_cast<motor::OptionButton*>(katman->find_child(ad, false)) : nullptr;
}

// The phrase picked in the quick row (the first while nothing is picked).
const HazirMesaj& secili_ifade(motor::Node* katman)
{
    const motor::OptionButton* s = secici(katman, "HAZIR_MESAJ_SECIMI");
    // A missing selector counts as index 0, and the clamp below also lifts a negative index to the
    // first phrase. PHRASES must hold at least one entry, or the upper bound would fall below the
    // lower. The result refers into that table, not into the layer, so it doesn't depend on the
    // selector staying alive.
    const int i = s ? s->selected() : 0;
    return HazirMesajlar::PHRASES[static_cast<std::size_t>(
        std::clamp(i, 0, static_cast<int>(HazirMesajlar::PHRASES.size()) - 1))];
}

// Index `i` held within a list of `n` entries.
int sinirla(int i, int n)
{
    // The inner max keeps the upper bound from dropping below zero for an empty list: n = 0 gives
    // 0, while i = 7 with n = 5 gives 4.
    return std::clamp(i, 0, std::max(0, n - 1));
}

} // namespace

// Rebuilds the whole history from the current world view instead of appending, so calling it again
// doesn't duplicate lines.
void TamSunucuOyunu::_deneme_mesajlarini_yukle()
{
    yerel_mesaj_gecmisi = sohbet::satirlar(_durum().get_dictionary("world_view"), aktif_oyuncu_irki,
                                           profil_secili_dil, Dil::cevir("SEN"));
}

// Works in three steps whose order matters: read the old controls, let the base class build the
// screen, then add the online controls and put the saved values back.
void TamSunucuOyunu::_mesajlasma_ekrani_ac(const std::string& kanal)
{
    // A redraw of the same channel keeps what the player was writing and picking.
    std::string taslak, alici;
    int ifade = 0, kale = 0;
    motor::ColorRect* onceki = bolum_secim_katmani.get();
    // An empty channel counts as a redraw of the current one. For a different channel the saved
    // values stay blank and zero, so a draft doesn't move from one channel to another.
    if (onceki && onceki->name() == MESAJ_EKRANI && (kanal.empty() || kanal == aktif_mesaj_kanali)) {
        if (motor::LineEdit* g = girdi(onceki, "MESAJ_GIRDISI"))
            taslak = g->text();
        if (motor::LineEdit* g = girdi(onceki, "KISISEL_MESAJ_HEDEFI"))
            alici = g->text();
        if (motor::OptionButton* s = secici(onceki, "HAZIR_MESAJ_SECIMI"))
            ifade = s->selected();
        if (motor::OptionButton* s = secici(onceki, "HAZIR_MESAJ_KALESI"))
            kale = s->selected();
    }

    // The base call may replace the layer, so `onceki` is not used past this point and the pointer
    // is fetched again.
    Zarvenik::_mesajlasma_ekrani_ac(kanal);
    motor::ColorRect* katman = bolum_secim_katmani.get();
    if (!katman || katman->name() != MESAJ_EKRANI)
        return;

    giris_menusu::adli_buton(*this, katman, "SOHBET_GUVENLIGI_BUTONU", "BİLDİR / ENGELLE", {1320.0, 30.0},
                             {240.0, 60.0}, 20, [this] { _sohbet_guvenligini_ac(); });
    if (motor::LineEdit* g = girdi(katman, "MESAJ_GIRDISI"))
        g->set_text(taslak);
    if (motor::LineEdit* g = girdi(katman, "KISISEL_MESAJ_HEDEFI"))
        g->set_text(alici);

    const std::string& dil = profil_secili_dil;
    {
        auto ipucu = std::make_unique<motor::Label>("HAZIR_MESAJ_IPUCU", HazirMesajlar::ui("hint", dil));
        ipucu->set_font_size(15);
        ipucu->set_font_color(IPUCU_RENGI);
        ipucu->set_size({1360.0, 22.0});
        ipucu->set_mouse_filter(motor::MouseFilter::Ignore);
        ipucu->set_horizontal_alignment(Dil::sagdan_sola_mi() ? motor::HorizontalAlignment::Right
                                                              : motor::HorizontalAlignment::Left);
        Dil::konumla(ipucu.get(), {120.0, 814.0});
        Dil::kontrol_ekle(katman, std::move(ipucu));
    }
    {
        auto s = std::make_unique<motor::OptionButton>("HAZIR_MESAJ_SECIMI");
        // Items go in table order, so a list index is also an index into PHRASES; secili_ifade()
        // depends on that.
        for (const HazirMesaj& m : HazirMesajlar::PHRASES)
            s->add_item(HazirMesajlar::render(m.kimlik, {}, dil));
        s->select(sinirla(ifade, s->item_count()));
        s->set_font_size(21);
        s->set_size({760.0, 50.0});
        giris_menusu::menu_butonunu_bicimle(s.get());
        Dil::konumla(s.get(), {120.0, 840.0});
        // Connected after the saved index is restored, so the handler serves later picks. The call
        // at the end of the method sets the initial state.
        motor::OptionButton* eklenen = Dil::kontrol_ekle(katman, std::move(s));
        eklenen->item_selected.connect(this, [this](int) { _hizli_mesaj_kuralini_uygula(); });
    }
    {
        auto s = std::make_unique<motor::OptionButton>("HAZIR_MESAJ_KALESI");
        // Entry 0 is a prompt, not a castle, which shifts the castles by one: NAMES[0] sits at
        // index 1. _hizli_mesaj_gonder() subtracts that one again.
        s->add_item(HazirMesajlar::ui("castle", dil));
        for (const auto& kale_adi : KaleAdlari::NAMES)
            s->add_item(KaleAdlari::label(kale_adi.first));
        s->select(sinirla(kale, s->item_count()));
        s->set_font_size(20);
        s->set_item_height(33.0);
        s->set_size({400.0, 50.0});
        giris_menusu::menu_butonunu_bicimle(s.get());
        Dil::konumla(s.get(), {890.0, 840.0});
        motor::OptionButton* eklenen = Dil::kontrol_ekle(katman, std::move(s));
        eklenen->item_selected.connect(this, [this](int) { _hizli_mesaj_kuralini_uygula(); });
    }
    giris_menusu::adli_buton(*this, katman, "HAZIR_MESAJ_GONDER", "GÖNDER", {1300.0, 840.0}, {180.0, 50.0},
                             21, [this] { motor::spawn(this, _hizli_mesaj_gonder()); });
    // Runs last because it needs both lists and the send button to exist.
    _hizli_mesaj_kuralini_uygula();
}

// The castle list is visible only for phrases that take a target. For those, sending stays
// disabled until a castle is picked: index 0 disables the button, index 3 enables it. Phrases
// without a target can be sent at once.
void TamSunucuOyunu::_hizli_mesaj_kuralini_uygula()
{
    motor::ColorRect* katman = bolum_secim_katmani.get();
    motor::OptionButton* kale = secici(katman, "HAZIR_MESAJ_KALESI");
    const bool hedefli = secili_ifade(katman).target;
    if (kale)
        kale->set_visible(hedefli);
    if (auto* gonder =
            katman ? dynamic_cast<motor::Button*>(katman->find_child("HAZIR_MESAJ_GONDER", false)) : nullptr)
        gonder->set_disabled(hedefli && (!kale || kale->selected() <= 0));
}

// Reads everything it needs from the controls before the await and touches none of them
// afterwards, since the layer may have been replaced by then.
motor::Task<void> TamSunucuOyunu::_hizli_mesaj_gonder()
{
    motor::ColorRect* katman = bolum_secim_katmani.get();
    if (!katman || katman->name() != MESAJ_EKRANI)
        co_return;
    const HazirMesaj& ifade = secili_ifade(katman);
    std::string kale_id;
    if (ifade.target) {
        const motor::OptionButton* kale = secici(katman, "HAZIR_MESAJ_KALESI");
        const int i = kale ? kale->selected() : 0;
        // Checked here again, independently of the button's state. The upper bound is inclusive
        // because of the prompt entry: with 10 castles the valid indexes are 1 to 10, read from
        // NAMES[0] to NAMES[9].
        if (i <= 0 || i > static_cast<int>(KaleAdlari::NAMES.size()))
            co_return;
        kale_id = std::string(KaleAdlari::NAMES[static_cast<std::size_t>(i - 1)].first);
    }
    motor::LineEdit* hedef = girdi(katman, "KISISEL_MESAJ_HEDEFI");
    const std::string alici = hedef ? kirp(hedef->text()) : std::string();
    // A private message needs a recipient, so a blank one moves the focus to that field and
    // nothing is sent.
    if (aktif_mesaj_kanali == "kisisel" && alici.empty()) {
        if (hedef)
            hedef->grab_focus();
        co_return;
    }
    // The phrase travels as its id, not as the text shown in this player's language. The castle id
    // stays empty for a phrase without a target.
    motor::Array argumanlar{aktif_mesaj_kanali, std::string(ifade.kimlik), kale_id, alici};
    const bool gonderildi = co_await _komut("quick_chat", std::move(argumanlar));
    (void)gonderildi;
}

void TamSunucuOyunu::_yerel_mesaj_gonder(motor::LineEdit* mesaj_girdisi)
{
    if (!mesaj_girdisi)
        return;
    // Text that trims down to nothing is dropped without a command.
    const std::string metin = kirp(mesaj_girdisi->text());
    if (metin.empty())
        return;
    std::string alici;
    if (aktif_mesaj_kanali == "kisisel")
        if (motor::LineEdit* hedef = girdi(bolum_secim_katmani.get(), "KISISEL_MESAJ_HEDEFI"))
            alici = kirp(hedef->text());
    motor::spawn(this, _sohbet_mesaji_gonder(metin, alici));
}

// Both strings are taken by value: the caller's locals are gone once this coroutine suspends, and
// `metin` is still needed after the reply.
motor::Task<void> TamSunucuOyunu::_sohbet_mesaji_gonder(std::string metin, std::string alici)
{
    // Awaited into a name: the compiler mishandles an await inside a condition.
    motor::Array argumanlar{aktif_mesaj_kanali, metin, alici};
    const bool gonderildi = co_await _komut("chat", std::move(argumanlar));
    // A failed command leaves the field as it was, so the player can try again.
    if (!gonderildi)
        co_return;
    // The reply's view redrew the screen with the draft kept; what was sent goes, text typed meanwhile stays.
    motor::ColorRect* katman = bolum_secim_katmani.get();
    // The field is cleared only if it still holds what was sent: after sending "selam", a field
    // reading "selam" is emptied, but one that now reads "selam dostum" is kept.
    if (katman && katman->name() == MESAJ_EKRANI)
        if (motor::LineEdit* g = girdi(katman, "MESAJ_GIRDISI"); g && kirp(g->text()) == metin)
            g->clear();
}

std::unique_ptr<motor::Node> TamSunucuOyunu::_sohbet_guvenligi_katmani_olustur()
{
    return std::make_unique<SohbetGuvenligi>(this);
}

} // namespace oyun
