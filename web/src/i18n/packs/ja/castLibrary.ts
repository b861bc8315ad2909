import type { PackTexts } from "../namespaces";

// The cast library: My Cast, its character editor, redraws, restyles and deletes.
export default {
  drama: {
    cast: {
      intro: "どのドラマやクリップにも起用できる、使い回せるキャラクターです。",
      newCharacter: "新しいキャラクター",
      card: {
        drawing: "描いています…",
        failed: "描画に失敗 · 返金済み",
        menu: "{{name}}のメニュー",
      },
      library: {
        kicker: "キャラクターの一貫性",
        emptyTitle: "キャストはまだいません",
        emptyBody: "一度キャラクターを作れば、すべてのドラマとクリップに起用できます。",
        open: "{{name}} を編集",
        renameNote: "キャストに表示される名前だけが変わります。既存のエピソードはそのままです。",
        kindLabel: "種類",
      },
      create: {
        submitManual: "キャラクターを作成",
      },
      redraw: {
        action: "肖像を描き直す",
        title: "この肖像を描き直しますか？",
        proUnlimited: "Pro · 描き直し無制限",
        freeLeft_one: "無料の描き直しは残り {{count}} 回",
        freeLeft_other: "無料の描き直しは残り {{count}} 回",
        proOnlyBody:
          "無料の描き直しを2回とも使いました。Pro にアップグレードすると無制限に描き直せ、納得いくまで肖像を磨けます。",
        failed: "描き直しを開始できませんでした。もう一度お試しください",
      },
      restyle: {
        canonical: "現在の肖像",
        styleLabel: "画風",
        generate: "画風を生成",
        proOnly: "Pro 限定",
        proHint:
          "新しい画風への変換は Pro の機能です。アップグレードして、どの物語にも合う姿をキャストに与えましょう。",
        subtitle: "{{name}} の新しい画風バージョンを生成します。同じ人物で、新しい見た目に。",
        failed: "生成できませんでした。もう一度お試しください",
        title: "新しい画風を生成しますか？",
      },
      delete: {
        title: "このキャラクターを削除しますか？",
        body: "{{name}} はキャストから外れます。作成済みのドラマはそのまま残ります。",
        failed: "キャラクターを削除できませんでした。もう一度お試しください",
      },
      entry: {
        fromGenerated: "生成済みから選ぶ",
        createNew: "一から作成",
      },
      pick: {
        add: "{{name}} を追加",
        failed: "このキャラクターを追加できませんでした。もう一度お試しください",
        errorBody: "生成済みのキャラクターを読み込めませんでした",
      },
      appearances: {
        castNew: "新しいドラマに起用",
      },
    },
    series: {
      summaryEp_one: "{{count}} 話",
      summaryEp_other: "{{count}} 話",
      summaryProj_one: "{{count}} シリーズ",
      summaryProj_other: "{{count}} シリーズ",
      epNo: "第 {{n}} 話",
      ready: "完成",
      generating: "生成中",
      failed: "失敗",
      emptyProjTitle: "まだドラマに出演していません",
      emptyProjBody: "{{name}} を新しいドラマに起用すると、ここに表示されます。",
      loadFailed: "このシリーズを読み込めませんでした",
      untitled: "無題",
    },
  },
} satisfies PackTexts;
