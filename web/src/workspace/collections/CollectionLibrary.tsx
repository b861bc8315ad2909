import { useEffect, useRef } from "react";
import { useTranslation } from "react-i18next";
import {
  Button,
  EmptyState,
  Icon,
  IconButton,
  LoadingState,
  type CollectionLibraryProps,
} from "../../ui";
import { CollectionCard, ProjectCard } from "./Cards";
import { CollectionEditor } from "./CollectionEditor";
import { clipCount, failureLine } from "./rules";
import { useCollectionLibrary, type CollectionLibraryState } from "./useCollectionLibrary";
import "./collections.css";

/** The works view's collections tab: the collections, one collection's projects, the editor. */
export default function CollectionLibrary(props: CollectionLibraryProps) {
  const { t } = useTranslation();
  const state = useCollectionLibrary(props);
  const root = useKeyboardFocus(state.selected?.id ?? null, state.editor);

  if (!props.connected) {
    return (
      <section className="collection-library is-signed-out">
        <Icon name="folder" size={32} />
        <EmptyState
          title={t("drama:clipCollections.title")}
          body={t("desktop:qrLogin.description")}
          action={<Button onClick={props.onConnect}>{t("desktop:nav.account")}</Button>}
        />
      </section>
    );
  }

  const failure = state.failure ?? state.detailFailure ?? state.listFailure;
  const line = failure ? failureLine(failure) : null;
  return (
    <section ref={root} className="collection-library" aria-labelledby="collection-library-title">
      <LibraryHeader state={state} onNewProject={props.onNewProject} />
      {state.editor && <CollectionEditor state={state} />}
      {line && (
        <p className="collection-library-error" role="alert">
          {"text" in line ? line.text : t(line.key, line.values)}
        </p>
      )}
      <LibraryBody
        state={state}
        onNewProject={props.onNewProject}
        onSelectProject={props.onSelectProject}
      />
    </section>
  );
}

/**
 * Opening a collection, going back and closing the editor remove the element that had the focus;
 * the focus then moves to the back button, the card just left or the button that opens the editor.
 */
function useKeyboardFocus(selectedId: number | null, editor: unknown) {
  const root = useRef<HTMLElement>(null);
  const previous = useRef({ selectedId, editor });
  useEffect(() => {
    const { selectedId: left, editor: wasEditing } = previous.current;
    previous.current = { selectedId, editor };
    // Drawing the tab for the first time moves nothing.
    if (left === selectedId && wasEditing === editor) return;
    const scope = root.current;
    const active = document.activeElement;
    if (!scope || (active && active !== document.body)) return;
    const target =
      left !== selectedId
        ? selectedId === null && left !== null
          ? `[data-collection-id="${left}"]`
          : ".collection-library-back"
        : ".collection-editor-opener";
    (
      scope.querySelector<HTMLElement>(target) ??
      scope.querySelector<HTMLElement>(".collection-library-header button")
    )?.focus();
  }, [selectedId, editor]);
  return root;
}

function LibraryHeader({
  state,
  onNewProject,
}: {
  state: CollectionLibraryState;
  onNewProject: (collectionId: number) => void;
}) {
  const { t } = useTranslation();
  const { selected } = state;
  if (!selected) {
    return (
      <header className="collection-library-header">
        <div className="collection-library-heading">
          <p className="collection-library-kicker">{t("drama:clipCollections.railLabel")}</p>
          <h2 id="collection-library-title">{t("drama:clipCollections.title")}</h2>
          <p className="collection-library-hint">{t("drama:clipCollections.form.styleHint")}</p>
        </div>
        <Button
          variant="primary"
          icon="plus"
          className="collection-editor-opener"
          onClick={() => state.openEditor("create")}
        >
          {t("drama:clipCollections.picker.createNew")}
        </Button>
      </header>
    );
  }
  return (
    <header className="collection-library-header">
      <IconButton
        icon="arrow-left"
        label={t("drama:trash.back")}
        className="collection-library-back"
        onClick={() => state.select(null)}
      />
      <div className="collection-library-heading">
        <h2 id="collection-library-title">{selected.title}</h2>
        <p className="collection-library-hint">
          {t("drama:clipCollections.countLabel", clipCount(state.projects.length))}
        </p>
      </div>
      <div className="collection-library-actions">
        <Button className="collection-editor-opener" onClick={() => state.openEditor("edit")}>
          {t("common:normal.edit")}
        </Button>
        <Button
          className={state.armed ? "danger-button" : undefined}
          busy={state.action === "delete"}
          onClick={() => void state.pressDelete()}
        >
          {t(state.armed ? "drama:clipCollections.delete.confirm" : "drama:common.delete")}
        </Button>
        <Button variant="primary" onClick={() => onNewProject(selected.id)}>
          {t("drama:clipCollections.newInCollection")}
        </Button>
      </div>
    </header>
  );
}

function LibraryBody({
  state,
  onNewProject,
  onSelectProject,
}: {
  state: CollectionLibraryState;
  onNewProject: (collectionId: number) => void;
  onSelectProject: (projectId: string) => void;
}) {
  const { t } = useTranslation();
  const { selected } = state;
  if (selected) {
    if (state.projects.length === 0) {
      if (state.detailLoading) return <LoadingState label={t("drama:common.generating")} />;
      return (
        <EmptyState
          title={t("drama:clipCollections.emptyDetail")}
          action={
            <Button onClick={() => onNewProject(selected.id)}>
              {t("drama:clipCollections.newInCollection")}
            </Button>
          }
        />
      );
    }
    return (
      <ul className="collection-grid">
        {state.projects.map((project) => (
          <li key={project.id}>
            <ProjectCard project={project} onOpen={() => onSelectProject(project.id)} />
          </li>
        ))}
      </ul>
    );
  }
  if (state.list.length === 0) {
    if (state.listLoading) return <LoadingState label={t("drama:common.generating")} />;
    return (
      <EmptyState
        title={t("drama:clipCollections.title")}
        body={t("drama:clipCollections.form.styleHint")}
        action={
          <Button icon="plus" onClick={() => state.openEditor("create")}>
            {t("drama:clipCollections.picker.createNew")}
          </Button>
        }
      />
    );
  }
  return (
    <ul className="collection-grid">
      {state.list.map((collection) => (
        <li key={collection.id}>
          <CollectionCard collection={collection} onOpen={() => state.select(collection.id)} />
        </li>
      ))}
    </ul>
  );
}
