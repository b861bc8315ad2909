#!/usr/bin/env bash
# Makes the fake service's own clips, once per build (the fake service runs this
# at its first start and keeps the result in the build folder): for each of the
# demo's palettes a one-second, wordless clip in 9:16 and one in 16:9, VP9 and
# Opus in MP4 like the service's videos, which the fake service strings
# together into shot videos and final cuts of any whole number of seconds. Uses what the set-up
# installs: ImageMagick for the stills, g++ and the web view's GStreamer
# runtime (vpx, isomp4, opus, imagefreeze) for the encoding.
# Usage: scripts/generate-demo-clips.sh <out dir>
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

gstreamer="$(ldconfig -p | awk '/libgstreamer-1\.0\.so\.0 /{print $NF; exit}')"
if [ -z "$gstreamer" ]; then
  echo "the GStreamer runtime (libgstreamer-1.0.so.0) is missing" >&2
  exit 1
fi
g++ -std=c++20 -O1 -o "$work/run-media-pipeline" "$root/tools/run_media_pipeline.cpp" "$gstreamer"

# name sky-top sky-bottom glow ground: the demo's storyboard palettes
palettes=(
  "night #0d1b3a #3b2d5c #ffd27a #090d1a"
  "dawn #f6c08f #7a8fc7 #fff1c9 #2f3b2a"
  "jade #cfe8d5 #5f9e86 #fffbe6 #2d5443"
  "rain #3c4a5c #8a9bb0 #e9f1ff #1c232d"
  "ember #2a1220 #a2452f #ffcf70 #170a10"
)
# shape width height
shapes=(
  "9x16 360 640"
  "16x9 640 360"
)
fps=12
pipeline=""
seed=1
for row in "${palettes[@]}"; do
  read -r name top bottom glow ground <<<"$row"
  for shape_row in "${shapes[@]}"; do
    read -r shape width height <<<"$shape_row"
    clip="$name-$shape"
    # Drawn at half size: the plasma is soft anyway, and this is three times quicker.
    half_w=$((width / 2)) half_h=$((height / 2))
    convert -size "${half_w}x${half_h}" "gradient:${top}-${bottom}" \
      \( -size "${half_w}x${half_h}" -seed "$seed" "plasma:${top}-${bottom}" -blur 0x6 \) \
      -compose soft-light -composite -resize "${width}x${height}!" \
      -fill "${glow}55" -draw "circle $((width * 2 / 3)),$((height / 3)) $((width * 2 / 3 + height / 10)),$((height / 3))" \
      -fill "$ground" -draw "rectangle 0,$((height * 72 / 100)) $width,$height" \
      -strip -quality 90 "$work/$clip.jpg"
    # One second: a keyframe and eleven more frames of the still, and silence.
    pipeline+=" filesrc location=$work/$clip.jpg ! jpegdec ! videoconvert"
    pipeline+=" ! imagefreeze num-buffers=$fps ! video/x-raw,framerate=$fps/1 ! videoconvert"
    pipeline+=" ! video/x-raw,format=I420"
    pipeline+=" ! vp9enc deadline=1 cpu-used=8 keyframe-max-dist=$fps target-bitrate=120000"
    # Debian's VP9 parser is not installed: name what the muxer asks of the stream.
    pipeline+=" ! capssetter caps=\"video/x-vp9,chroma-format=(string)4:2:0,bit-depth-luma=(uint)8,bit-depth-chroma=(uint)8\""
    pipeline+=" ! queue ! mux_$name$shape.video_0"
    pipeline+=" audiotestsrc wave=silence num-buffers=50 samplesperbuffer=960"
    pipeline+=" ! audio/x-raw,rate=48000,channels=1 ! opusenc ! queue ! mux_$name$shape.audio_0"
    pipeline+=" mp4mux name=mux_$name$shape faststart=true ! filesink location=$work/$clip.mp4"
  done
  seed=$((seed + 1))
done
"$work/run-media-pipeline" "$pipeline"

mkdir -p "$out"
for row in "${palettes[@]}"; do
  read -r name _ <<<"$row"
  for shape_row in "${shapes[@]}"; do
    read -r shape _ <<<"$shape_row"
    cp "$work/$name-$shape.mp4" "$out/segment-$name-$shape.mp4"
  done
done
echo "demo clips written to $out"
