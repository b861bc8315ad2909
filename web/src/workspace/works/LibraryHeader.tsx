import { Button, type IconName } from "../../ui";

export interface LibraryHeaderProps {
  title: string;
  actionLabel: string;
  icon: IconName;
  onAction: () => void;
}

/** A library's heading row with its one primary action. */
export function LibraryHeader({ title, actionLabel, icon, onAction }: LibraryHeaderProps) {
  return (
    <header className="works-library-header">
      <h1>{title}</h1>
      <Button variant="primary" icon={icon} onClick={onAction}>
        {actionLabel}
      </Button>
    </header>
  );
}
