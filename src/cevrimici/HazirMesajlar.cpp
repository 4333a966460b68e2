// The quick chat phrase table and its rendering per reader's language.
#include "cevrimici/HazirMesajlar.hpp"

#include "cevrimici/KaleAdlari.hpp"

namespace oyun {

namespace {

// Turns a phrase id, a castle id that may be empty and a language display name into the line a
// reader sees. Both tables hold their texts in four languages; render() and ui() reduce the
// display name to a short code with language() and pick the matching text through one shared
// template. Unknown input has a fallback at each step, so a caller gets a string back in every
// case. Nothing here changes after start-up, so the calls need no order.
constexpr std::string_view YER_TUTUCU = "{castle}";
// First strong isolate and pop directional isolate: a Latin castle label inside Arabic keeps its own order.
constexpr std::string_view FSI = "\u2068";
constexpr std::string_view PDI = "\u2069";

// A template because the two row types are unrelated and share only the names of their language
// fields. A further language needs a field in both structs, a branch here and one in language(),
// or it falls through to Turkish.
template <class Satir> std::string_view dilde(const Satir& s, std::string_view kod)
{
    if (kod == "en")
        return s.en;
    if (kod == "ar")
        return s.ar;
    if (kod == "zh")
        return s.zh;
    return s.tr;
}

} // namespace

// render() goes by the placeholder in the text and does not read the target flag, so the flag and
// the four texts of a row have to be kept in agreement by hand.
const std::array<HazirMesaj, 10> HazirMesajlar::PHRASES = {{
    {"attack_castle", true, "{castle} kalesine saldırın.", "Attack {castle}.", "هاجموا {castle}.",
     "进攻 {castle}。"},
    {"defend_castle", true, "{castle} kalesini savunun.", "Defend {castle}.", "دافعوا عن {castle}.",
     "防守 {castle}。"},
    {"rally_castle", true, "{castle} kalesinde toplanalım.", "Let's rally at {castle}.",
     "لنتجمع عند {castle}.", "在 {castle} 集合。"},
    {"reinforcements", true, "{castle} için desteğe ihtiyacımız var.", "We need reinforcements at {castle}.",
     "نحتاج إلى تعزيزات عند {castle}.", "{castle} 需要支援。"},
    {"ready", false, "Hazırım!", "I'm ready!", "أنا جاهز!", "我准备好了！"},
    {"wait", false, "Biraz bekleyin, geliyorum.", "Wait a moment, I'm coming.", "انتظروا قليلاً، أنا قادم.",
     "请稍等，我马上来。"},
    {"thanks", false, "Teşekkür ederim!", "Thank you!", "شكراً لكم!", "谢谢！"},
    {"well_played", false, "Güzel savaştınız!", "Well played!", "أحسنتم القتال!", "打得漂亮！"},
    {"good_morning", false, "Günaydın!", "Good morning!", "صباح الخير!", "早上好！"},
    {"good_night", false, "İyi geceler!", "Good night!", "تصبحون على خير!", "晚安！"},
}};

const std::array<HazirMesajMetni, 2> HazirMesajlar::UI = {{
    {"hint", "Hazır mesajlar, okuyan oyuncunun dilinde görünür.",
     "Quick messages appear in the reader's language.", "تظهر الرسائل الجاهزة بلغة القارئ.",
     "快捷消息会显示为阅读者的语言。"},
    {"castle", "Hedef kaleyi seç", "Choose a target castle", "اختر القلعة المستهدفة", "选择目标城堡"},
}};

const HazirMesaj* HazirMesajlar::bul(std::string_view phrase_id)
{
    for (const HazirMesaj& m : PHRASES)
        if (m.kimlik == phrase_id)
            return &m;
    return nullptr;
}

std::string_view HazirMesajlar::language(std::string_view dil_adi)
{
    if (dil_adi == "English")
        return "en";
    if (dil_adi == "العربية")
        return "ar";
    if (dil_adi == "简体中文")
        return "zh";
    return "tr";
}

std::string HazirMesajlar::render(std::string_view phrase_id, std::string_view castle_id,
                                  std::string_view dil_adi)
{
    const HazirMesaj* m = bul(phrase_id);
    if (!m)
        return {};
    const std::string_view kod = language(dil_adi);
    // label() hands an unknown castle id back unchanged, so such an id appears in the line as it
    // is.
    std::string kale = castle_id.empty() ? std::string("…") : KaleAdlari::label(castle_id);
    if (kod == "ar")
        kale = std::string(FSI) + kale + std::string(PDI);
    std::string metin(dilde(*m, kod));
    // The search resumes behind the inserted label, so a label containing the placeholder could
    // not loop forever. "attack_castle" with "kale_013" in English gives "Attack K13 · Demirkapı."
    for (std::size_t yer = metin.find(YER_TUTUCU); yer != std::string::npos;
         yer = metin.find(YER_TUTUCU, yer + kale.size()))
        metin.replace(yer, YER_TUTUCU.size(), kale);
    return metin;
}

std::string HazirMesajlar::ui(std::string_view ui_id, std::string_view dil_adi)
{
    for (const HazirMesajMetni& m : UI)
        if (m.kimlik == ui_id)
            return std::string(dilde(m, language(dil_adi)));
    return std::string(ui_id);
}

} // namespace oyun
