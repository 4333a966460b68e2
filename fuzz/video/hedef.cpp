// Video reader: any file opens or fails with a line; an opened one plays a bounded stretch of frames whose
// pictures always have the stream's size.
#include "hedef_ortami.hpp"
#include "motor/video.hpp"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut)
{
    const std::string yol = fuzz::gecici_klasor() / "girdi.ogv";
    fuzz::dosyaya_yaz(yol, fuzz::bayt_gorunumu(veri, boyut));
    motor::VideoStream akis;
    if (!akis.open(yol))
        return 0;
    FUZZ_GEREKLI(akis.width() > 0 && akis.height() > 0, "açılan videonun boyutu yok");
    std::vector<std::int16_t> ses;
    // A long stream is cut short: sixty frames are enough to reach every decoding path of a small input.
    const double adim = akis.fps() > 0.0 ? 1.0 / akis.fps() : 1.0 / 30.0;
    for (int i = 0; i < 60 && !akis.finished(); ++i) {
        akis.advance(adim);
        const motor::Image& kare = akis.frame();
        FUZZ_GEREKLI(kare.width == akis.width() && kare.height == akis.height(), "kare boyutu akışla tutmuyor");
        FUZZ_GEREKLI(kare.rgba.size() == static_cast<std::size_t>(kare.width) * kare.height * 4,
                     "kare verisi boyutla tutmuyor");
        ses.clear();
        (void)akis.take_audio(ses, akis.position());
        if (akis.has_audio())
            FUZZ_GEREKLI(ses.size() % static_cast<std::size_t>(akis.audio_channels()) == 0,
                         "ses kanallara bölünmüyor");
    }
    return 0;
}
