#!/usr/bin/env bash
# Draws the fake service's showcase media: template posters, lead portraits and
# a few seconds of video per sample (a slow push-in on the poster with a soft
# tone), written to tests/fake-service/demo/media. The output is committed, so tests
# never need these tools; run this again only to change the media. (Shot
# videos and final cuts are not these: scripts/generate-demo-clips.sh makes
# them wordless, at the fake service's first start.) Needs
# ImageMagick (convert), ffmpeg with libvpx and libopus, and DejaVu fonts.
# Videos are MP4, as the service's are, but carry VP9 and Opus: the web view
# plays those with the stock GStreamer plugins (isomp4, vpx, opus), where
# H.264 would need a decoder Debian does not install by default.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/tests/fake-service/demo/media"
font_bold="DejaVu-Sans-Bold"
font="DejaVu-Sans"
mkdir -p "$out"

# poster <out> <width> <height> <seed> <from> <to> <accent> <title> <caption>
poster() {
  local file="$1" w="$2" h="$3" seed="$4" from="$5" to="$6" accent="$7" title="$8" caption="$9"
  local title_size=$((w / 12)) caption_size=$((w / 28))
  convert -size "${w}x${h}" "gradient:${from}-${to}" \
    \( -size "${w}x${h}" -seed "$seed" "plasma:${accent}-${from}" -blur 0x10 \) \
    -compose soft-light -composite \
    -fill "${accent}44" -draw "circle $((w * 2 / 3)),$((h / 3)) $((w * 2 / 3 + w / 4)),$((h / 3))" \
    -fill "#ffffff1c" -draw "circle $((w / 4)),$((h / 2)) $((w / 4 + w / 7)),$((h / 2))" \
    \( -size "${w}x$((h / 3))" gradient:none-#000000cc \) -gravity south -compose over -composite \
    -font "$font_bold" -pointsize "$title_size" -fill white -annotate "+0+$((h / 9))" "$title" \
    -font "$font" -pointsize "$caption_size" -fill "#ffffffcc" -annotate "+0+$((h / 18))" "$caption" \
    -strip -interlace none -quality 78 "$file"
}

# portrait <out> <seed> <from> <to> <letter>: a lead or cast portrait, 256 x 256.
portrait() {
  local file="$1" seed="$2" from="$3" to="$4" letter="$5"
  convert -size 256x256 "gradient:${from}-${to}" \
    \( -size 256x256 -seed "$seed" "plasma:${from}-${to}" -blur 0x14 \) \
    -compose soft-light -composite \
    -fill "#ffffff30" -draw "circle 128,104 128,54" -draw "ellipse 128,250 92,80 180,360" \
    -font "$font_bold" -pointsize 72 -fill "#ffffffdd" -gravity center -annotate +0+0 "$letter" \
    -strip -quality 80 "$file"
}

# clip <poster> <out> <width> <height> <tone Hz>: three seconds pushing in on the poster.
clip() {
  local source="$1" file="$2" w="$3" h="$4" tone="$5"
  ffmpeg -hide_banner -loglevel error -y -loop 1 -i "$source" -f lavfi -i "sine=f=${tone}:d=3" \
    -filter_complex "[0:v]scale=$((w * 2)):$((h * 2)),zoompan=z='1+0.0012*on':x='iw/2-iw/zoom/2':y='ih/2-ih/zoom/2':d=72:s=${w}x${h}:fps=24,format=yuv420p[v];[1:a]volume=0.1,afade=t=in:d=0.4,afade=t=out:st=2.3:d=0.7[a]" \
    -map "[v]" -map "[a]" -c:v libvpx-vp9 -b:v 160k -crf 36 -row-mt 0 -c:a libopus -b:a 24k -t 3 \
    -map_metadata -1 -fflags +bitexact -movflags +faststart "$file"
}

# name width height seed from to accent tone title caption
samples=(
  "clip-cat-chef 360 640 61 #ff9a3c #7a1f5c #ffe066 262 Cat_Chef One_pancake,_one_flip"
  "clip-rooftop-rain 360 640 62 #2b5876 #4e4376 #8fd3f4 294 Rooftop_Rain A_confession_in_the_rain"
  "clip-neon-dash 640 360 63 #0f9b8e #12355b #b8f2e6 330 Neon_Dash Night_run_through_the_city"
  "clip-birthday 360 640 64 #ff758c #ff7eb3 #fff0f5 349 Surprise! A_birthday_at_the_door"
  "drama-harbor-e1 360 640 71 #606c88 #1f2a38 #e0e6ee 196 The_Letter Episode_1"
  "drama-harbor-e2 360 640 72 #485563 #29323c #d7dde8 220 Platform_Nine Episode_2"
  "drama-harbor-e3 360 640 73 #3a6073 #16222a #c9d6ff 247 Harbor_Lights Episode_3"
  "drama-bakery-e1 360 640 74 #f9d29d #a86f3e #fff6e5 262 Midnight_Opens Episode_1"
  "drama-bakery-e2 360 640 75 #ee9ca7 #6d3b8f #ffdde1 294 The_Memory_Tart Episode_2"
  "drama-bakery-e4 360 640 76 #d9a441 #8c4a2f #f5deb3 330 Last_Batch Episode_4"
  "drama-jade-e1 360 640 77 #56ab2f #1d4e3a #d4fc79 220 Two_Harvests Episode_1"
  "clip-result 360 640 81 #7c5cff #19c3ff #e0d7ff 262 Your_Clip Made_with_Sorvanta"
)
for row in "${samples[@]}"; do
  read -r name w h seed from to accent tone title caption <<<"$row"
  poster "$out/$name.jpg" "$w" "$h" "$seed" "$from" "$to" "$accent" "${title//_/ }" "${caption//_/ }"
  clip "$out/$name.jpg" "$out/$name.mp4" $((w * 4 / 5)) $((h * 4 / 5)) "$tone"
done

# Series covers: the poster of their first episode under the series title.
covers=(
  "drama-harbor 91 #606c88 #1f2a38 #e0e6ee The_Last_Train 3_episodes"
  "drama-bakery 92 #f9d29d #a86f3e #fff6e5 Paper_Moon_Bakery 4_episodes"
  "drama-jade 93 #56ab2f #1d4e3a #d4fc79 Jade_Hill_Heir 12_episodes"
)
for row in "${covers[@]}"; do
  read -r name seed from to accent title caption <<<"$row"
  poster "$out/$name.jpg" 360 640 "$seed" "$from" "$to" "$accent" "${title//_/ }" "${caption//_/ }"
done

portraits=(
  "lead-wen 101 #606c88 #1f2a38 W"
  "lead-juno 102 #f9d29d #a86f3e J"
  "lead-lan 103 #56ab2f #1d4e3a L"
  "cast-mira 104 #7c5cff #19c3ff M"
  "cast-biscuit 105 #ff9a3c #7a1f5c B"
)
for row in "${portraits[@]}"; do
  read -r name seed from to letter <<<"$row"
  portrait "$out/$name.jpg" "$seed" "$from" "$to" "$letter"
done

echo "showcase media written to $out"
