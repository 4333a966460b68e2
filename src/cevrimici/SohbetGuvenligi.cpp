// The chat-safety overlay: its column of rules, pickers and buttons, loading the record and its actions.
// Its texts are shown as written, in every language.
#include "cevrimici/SohbetGuvenligi.hpp"

#include "cevrimici/TamSunucuOyunu.hpp"
#include "cevrimici/sohbet_kayitlari.hpp"

#include "ag/OyunSunucusu.hpp"
#include "ag/SunucuIstemcisi.hpp"
#include "ag/istek_kurallari.hpp"
#include "arayuz/giris_menusu_araclari.hpp"
#include "motor/uri.hpp"
#include "yerellestirme/DilArayuzu.hpp"

namespace oyun {

namespace {

// Builds a full-screen overlay, loads the player's chat-safety record from the server and turns
// the choices made on it into requests. islem() carries accepting, reporting, blocking and
// unblocking alike, and yenile() fetches the record; both store it through kaydi_sakla(), and
// secicileri_kur() refills the pickers from it. An action finds its target by the picker's row
// number, so satirlar and engelliler must match the rows shown. mesgul lets one action run at a
// time. The scene may disappear during a wait, so it is looked up again before further use.
constexpr double SUTUN_X = 300.0;
constexpr double SUTUN_GENISLIGI = 1000.0;
const motor::Color YAZI_RENGI = motor::Color::rgba8(0xf4, 0xea, 0xd8);

constexpr const char* KURALLAR =
    "Taciz, tehdit, nefret söylemi, cinsel içerik, çocuk istismarı, kişisel bilgi paylaşımı ve spam "
    "yasaktır.\n"
    "İhlaller incelenir; içerik kaldırılabilir ve sohbet veya hesap erişimi kısıtlanabilir.\n"
    "Engellediğin oyuncunun mesajlarını görmezsin; aranızdaki özel mesajlar da engellenir.";
constexpr const char* YUKLENEMEDI = "Sohbet güvenliği yüklenemedi. Yeniden dene.";
constexpr const char* BAGLANTI_YOK = "Bağlantı kurulamadı. Kabul kaydedilmedi; tekrar dene.";
constexpr const char* MESAJ_YOK = "Bildirilecek başka oyuncu mesajı yok.";
constexpr const char* ENGELLI_YOK = "Engellenmiş oyuncu yok.";

motor::Label* yazi_ekle(motor::Control* ust, const char* ad, const std::string& metin, double y,
                        double yukseklik, int font, bool sarmal)
{
    auto l = std::make_unique<motor::Label>(ad, metin);
    l->set_font_size(font);
    l->set_font_color(YAZI_RENGI);
    l->set_autowrap(sarmal);
    l->set_size({SUTUN_GENISLIGI, yukseklik});
    l->set_horizontal_alignment(motor::HorizontalAlignment::Center);
    l->set_mouse_filter(motor::MouseFilter::Ignore);
    Dil::konumla(l.get(), {SUTUN_X, y});
    return Dil::kontrol_ekle(ust, std::move(l));
}

// T has to convert to motor::Button*, because the shared styling takes one; the caller still gets
// its own type back, which lets buttons and pickers use the same steps.
template <class T>
T* bicimle_ekle(motor::Control* ust, std::unique_ptr<T> k, motor::Vec2 konum, motor::Vec2 boyut, int font)
{
    k->set_size(boyut);
    k->set_font_size(font);
    giris_menusu::menu_butonunu_bicimle(k.get());
    Dil::konumla(k.get(), konum);
    return Dil::kontrol_ekle(ust, std::move(k));
}

motor::Button* buton_ekle(motor::Control* ust, const char* ad, const char* metin, motor::Vec2 konum,
                          motor::Vec2 boyut, std::function<void()> islem)
{
    motor::Button* b = bicimle_ekle(ust, std::make_unique<motor::Button>(ad, metin), konum, boyut, 19);
    b->pressed.connect(b, std::move(islem));
    return b;
}

motor::OptionButton* secici_ekle(motor::Control* ust, const char* ad, double y)
{
    motor::OptionButton* s = bicimle_ekle(ust, std::make_unique<motor::OptionButton>(ad), {SUTUN_X, y},
                                          {SUTUN_GENISLIGI, 44.0}, 18);
    s->set_item_height(32.0);
    return s;
}

} // namespace

// Only the name, the colour and the scene are set here; the children come in kur(). The name
// counts, as kapat() gives it up to make room for the next overlay.
SohbetGuvenligi::SohbetGuvenligi(TamSunucuOyunu* sahne)
    : motor::ColorRect("SOHBET_GUVENLIGI", motor::Color(0.0f, 0.0f, 0.0f, 0.95f)), oyun(sahne)
{
}

void SohbetGuvenligi::_ready()
{
    kur();
}

void SohbetGuvenligi::kur()
{
    // A second call would otherwise add every child again and start another load.
    if (kuruldu_)
        return;
    kuruldu_ = true;
    set_layout_direction(motor::LayoutDirection::LTR);
    set_position({0.0, 0.0});
    set_size({motor::CANVAS_WIDTH, motor::CANVAS_HEIGHT});
    set_z_index(KATMAN_Z);

    yazi_ekle(this, "BASLIK", "BİLDİR / ENGELLE", 28.0, 44.0, 32, false);
    yazi_ekle(this, "KURALLAR", KURALLAR, 84.0, 140.0, 20, true);
    {
        auto k = std::make_unique<motor::CheckBox>("KURAL_KABULU",
                                                   "Bu sohbet kurallarını okudum ve kabul ediyorum.");
        // The box has to keep its state between clicks, since kabul_et() reads it only when the
        // button is pressed.
        k->set_toggle_mode(true);
        k->set_size({SUTUN_GENISLIGI, 36.0});
        k->set_font_size(19);
        k->set_font_color(YAZI_RENGI);
        k->set_font_hover_color(YAZI_RENGI);
        k->set_font_pressed_color(YAZI_RENGI);
        Dil::konumla(k.get(), {SUTUN_X + 180.0, 230.0});
        kabul = Dil::kontrol_ekle(this, std::move(k));
    }
    onay = buton_ekle(this, "KURALLARI_KABUL_ET", "KURALLARI KABUL ET", {620.0, 272.0}, {360.0, 48.0},
                      [this] { kabul_et(); });
    // Stays disabled until yenile() has stored a record, because accepting sends the rules version
    // found in it.
    onay->set_disabled(true);
    mesaj = secici_ekle(this, "BILDIRILECEK_MESAJ", 340.0);
    neden = secici_ekle(this, "BILDIRIM_NEDENI", 394.0);
    // The rows follow the order of NEDENLER, and bildir() uses the row number as an index into it.
    // An extra row in front would shift every reported reason by one.
    for (const Neden& n : NEDENLER)
        neden->add_item(std::string(n.etiket));
    neden->select(0);
    buton_ekle(this, "MESAJI_BILDIR", "SEÇİLİ MESAJI BİLDİR", {SUTUN_X, 450.0}, {490.0, 48.0},
               [this] { bildir(); });
    buton_ekle(this, "OYUNCUYU_ENGELLE", "SEÇİLİ MESAJIN OYUNCUSUNU ENGELLE", {SUTUN_X + 510.0, 450.0},
               {490.0, 48.0}, [this] { engelle(); });
    engelli = secici_ekle(this, "ENGELLI_OYUNCU", 518.0);
    buton_ekle(this, "ENGELI_KALDIR", "SEÇİLİ OYUNCUNUN ENGELİNİ KALDIR", {520.0, 574.0}, {560.0, 48.0},
               [this] { engeli_kaldir(); });
    sonuc = yazi_ekle(this, "SONUC", "Yükleniyor…", 640.0, 60.0, 19, true);
    buton_ekle(this, "SOHBETE_DON", "SOHBETE DÖN", {660.0, 718.0}, {280.0, 52.0}, [this] { kapat(); });
    // A first filling from what the scene already holds; yenile() repeats it once the server's
    // record has arrived.
    secicileri_kur();
    motor::spawn(this, yenile());
}

// An empty action addresses the record itself; for a world "w1", "report" gives
// "/v2/worlds/w1/social/report". The world id is escaped so that special characters in it cannot
// alter the path. Without a scene or a server object that segment is empty.
std::string SohbetGuvenligi::yol(std::string_view eylem) const
{
    const TamSunucuOyunu* o = oyun.get();
    const OyunSunucusu* s = o ? o->cloud.get() : nullptr;
    std::string y = "/v2/worlds/" + motor::uri_escape(s ? s->dunya() : std::string()) + "/social";
    if (!eylem.empty())
        y += "/" + std::string(eylem);
    return y;
}

// Without a scene there is no world view to look the name up in, so the raw id is shown.
std::string SohbetGuvenligi::oyuncu_adi(const std::string& kimlik) const
{
    const TamSunucuOyunu* o = oyun.get();
    return o ? sohbet::oyuncu_adi(o->_durum().get_dictionary("world_view"), kimlik) : kimlik;
}

void SohbetGuvenligi::sonuc_yaz(const std::string& metin)
{
    if (motor::Label* l = sonuc.get())
        l->set_text(metin);
}

// Keeps two deep copies, one for the overlay and one in the server object's state under
// "social_safety", so a change to one does not reach the other.
void SohbetGuvenligi::kaydi_sakla(const motor::Dictionary& kayit)
{
    durum = kayit.duplicate(true);
    if (TamSunucuOyunu* o = oyun.get())
        if (OyunSunucusu* s = o->cloud.get())
            s->durum.set("social_safety", durum.duplicate(true));
}

void SohbetGuvenligi::secicileri_kur()
{
    const TamSunucuOyunu* o = oyun.get();
    const motor::Dictionary gorunum = o ? o->_durum().get_dictionary("world_view") : motor::Dictionary();
    const std::string aktor = o ? o->_durum().get_string("actor_id") : std::string();

    // Cleared together with the picker and filled row by row, so that row i always belongs to
    // satirlar[i]. With nothing to report, the picker shows one notice row at index 0 while the
    // list has size 0, and the range checks in bildir() and engelle() turn it away.
    satirlar.clear();
    if (motor::OptionButton* m = mesaj.get()) {
        m->clear();
        for (sohbet::Bildirilebilir& b : sohbet::bildirilebilirler(gorunum, aktor)) {
            m->add_item(b.etiket);
            satirlar.push_back(b.mesaj);
        }
        if (satirlar.empty())
            m->add_item(MESAJ_YOK);
        // The rows may have changed, so an old selection could now mean another message; each
        // refill starts at the first row again.
        m->select(0);
    }
    // Holds the ids behind the displayed names, in the same order, with the same notice row when
    // it is empty.
    engelliler = sohbet::engellenenler(durum);
    if (motor::OptionButton* e = engelli.get()) {
        e->clear();
        for (const std::string& kimlik : engelliler)
            e->add_item(oyuncu_adi(kimlik));
        if (engelliler.empty())
            e->add_item(ENGELLI_YOK);
        e->select(0);
    }
}

// Fetches the record and redraws what depends on it. A failed load changes only the status line:
// yuklendi and the earlier record stay, so a failed first load leaves the accept button disabled.
motor::Task<void> SohbetGuvenligi::yenile()
{
    TamSunucuOyunu* o = oyun.get();
    SunucuIstemcisi* i = o ? o->istemci.get() : nullptr;
    if (!i) {
        sonuc_yaz(YUKLENEMEDI);
        co_return;
    }
    const motor::Dictionary yanit = co_await i->_istek(yol());
    if (!basarili_mi(yanit)) {
        sonuc_yaz(YUKLENEMEDI);
        co_return;
    }
    kaydi_sakla(yanit.get_dictionary("data"));
    yuklendi = true;
    const bool zorunlu = sohbet::kurallar_zorunlu(durum);
    const bool kabul_edildi = durum.get_bool("accepted", false);
    if (motor::Button* b = onay.get()) {
        // When islem() calls this, mesgul is still true and the button stays disabled; islem()
        // releases it at its end.
        b->set_disabled(mesgul);
        b->set_visible(zorunlu);
    }
    if (motor::CheckBox* k = kabul.get()) {
        k->set_visible(zorunlu);
        // Ticks the box without setting off its handlers. A record without acceptance leaves the
        // box as the player has set it.
        if (kabul_edildi)
            k->set_pressed_no_signal(true);
    }
    secicileri_kur();
    if (!zorunlu)
        sonuc_yaz("Mesaj göndermek için bu ekrana girmen veya kabul vermen gerekmez.");
    else if (kabul_edildi)
        sonuc_yaz("Kurallar kabul edilmiş.");
    else
        sonuc_yaz("Mesaj göndermeden önce kuralları kabul et.");
}

// Both parameters are taken by value because the coroutine goes on after the calling handler has
// returned, and references to its temporaries would dangle.
motor::Task<void> SohbetGuvenligi::islem(std::string eylem, motor::Dictionary govde)
{
    // A press during a running request is dropped, not queued. Accepting also needs a loaded
    // record, which supplies the version to send.
    if (mesgul || (eylem == "accept" && !yuklendi))
        co_return;
    TamSunucuOyunu* o = oyun.get();
    SunucuIstemcisi* i = o ? o->istemci.get() : nullptr;
    if (!i)
        co_return;
    mesgul = true;
    if (motor::Button* b = onay.get())
        b->set_disabled(true);

    const motor::Dictionary yanit = co_await i->_istek(yol(eylem), "POST", std::move(govde));
    o = oyun.get();
    if (basarili_mi(yanit)) {
        kaydi_sakla(yanit.get_dictionary("data"));
        // The overlay closes only if the returned record itself says accepted; otherwise the reply
        // is handled like that of any other action. mesgul is cleared here because this early
        // return skips the reset at the end.
        if (eylem == "accept" && durum.get_bool("accepted", false) && o) {
            mesgul = false;
            o->_mesajlasma_ekrani_ac(o->aktif_mesaj_kanali);
            kapat();
            co_return;
        }
        // The server state is loaded again before the chat is redrawn, so the redraw works from
        // fresh data. Its result is not used: the redraw follows either way.
        if (OyunSunucusu* s = o ? o->cloud.get() : nullptr) {
            const bool yuklendi_mi = co_await s->yukle();
            (void)yuklendi_mi;
        }
        // The chat lines again; a messages screen behind is redrawn (keeping its draft), so a blocked
        // player's lines go at once.
        if (TamSunucuOyunu* sahne = oyun.get()) {
            motor::ColorRect* katman = sahne->bolum_secim_katmani.get();
            if (katman && katman->name() == "MESAJLASMA_KATMANI")
                sahne->_mesajlasma_ekrani_ac(sahne->aktif_mesaj_kanali);
            else
                sahne->_deneme_mesajlarini_yukle();
        }
        // yenile() writes a status line of its own, so the action's result has to be written after
        // it or it would be overwritten.
        co_await yenile();
        sonuc_yaz(eylem == "report" ? "Bildirim alındı; inceleme için kaydedildi." : "İşlem tamamlandı.");
    } else {
        sonuc_yaz(BAGLANTI_YOK);
        // When the rules have changed, the record is fetched again so that the next acceptance
        // carries the new version; a repeat with the old record would send the old one.
        if (hata_kodu(yanit) == "chat_policy_updated") {
            co_await yenile();
            sonuc_yaz("Kurallar güncellendi. Yeniden okuyup kabul et.");
        }
    }
    mesgul = false;
    if (motor::Button* b = onay.get())
        b->set_disabled(!yuklendi);
}

void SohbetGuvenligi::kabul_et()
{
    const motor::CheckBox* k = kabul.get();
    if (!k || !k->is_pressed()) {
        sonuc_yaz("Önce kuralları kabul ettiğini işaretle.");
        return;
    }
    // The version ties the acceptance to the rules of the loaded record.
    motor::spawn(this, islem("accept", motor::Dictionary{
                                           {"version", sohbet::metin_olarak(durum.get("policy_version"))}}));
}

void SohbetGuvenligi::bildir()
{
    const motor::OptionButton* m = mesaj.get();
    const motor::OptionButton* n = neden.get();
    const int i = m ? m->selected() : -1;
    // Covers a missing picker, no selection (-1) and the notice row, whose index 0 is already
    // outside an empty list.
    if (i < 0 || i >= static_cast<int>(satirlar.size()))
        return;
    // Without a usable selection the first reason is sent: -1 is clamped to 0, as is a missing
    // picker.
    const int ni = n ? std::clamp(n->selected(), 0, static_cast<int>(NEDENLER.size()) - 1) : 0;
    motor::spawn(
        this,
        islem("report",
              motor::Dictionary{{"message_id", sohbet::metin_olarak(satirlar[static_cast<std::size_t>(i)].get(
                                                   "safety_message_id"))},
                                {"reason", std::string(NEDENLER[static_cast<std::size_t>(ni)].kod)}}));
}

// Uses the same picker as a report but sends the row's "ad" value as the target, whereas bildir()
// names the message by its "safety_message_id".
void SohbetGuvenligi::engelle()
{
    const motor::OptionButton* m = mesaj.get();
    const int i = m ? m->selected() : -1;
    if (i < 0 || i >= static_cast<int>(satirlar.size()))
        return;
    motor::spawn(
        this, islem("block",
                    motor::Dictionary{{"target_id", sohbet::metin_olarak(
                                                        satirlar[static_cast<std::size_t>(i)].get("ad"))}}));
}

void SohbetGuvenligi::engeli_kaldir()
{
    const motor::OptionButton* e = engelli.get();
    const int i = e ? e->selected() : -1;
    if (i < 0 || i >= static_cast<int>(engelliler.size()))
        return;
    // The id from the list is sent, not the displayed name, which need not identify a player.
    motor::spawn(this,
                 islem("unblock", motor::Dictionary{{"target_id", engelliler[static_cast<std::size_t>(i)]}}));
}

void SohbetGuvenligi::kapat()
{
    // Its own button may be running: the overlay is queued and gives its name up, so a new one can open.
    set_name("ESKI_SOHBET_GUVENLIGI_" + std::to_string(object_id()));
    // Hiding takes effect at once, while the freeing is only queued; without it the overlay could
    // still be seen until then.
    hide();
    queue_free();
}

} // namespace oyun
